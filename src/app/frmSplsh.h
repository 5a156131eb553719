#pragma once
// The splash window: at start-up the full splash (logo, title, version), and
// later, with only its one label showing, the loading banner that windows put
// up while one screen gives way to the next. It also refuses screens too
// small for the game.

#include <QWidget>

class QFrame;
class QLabel;

namespace tavlero {

class frmSplsh : public QWidget {
  Q_OBJECT

 public:
  frmSplsh();

  // Shows the banner (every code but 3000) or the full splash (3000).
  void showLoadingMessage(int code);

  QLabel* lblconfigload() const { return lblconfigload_; }
  QFrame* FramSplsh() const { return FramSplsh_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void buildFrame();
  void buildBanner();
  void RefreshSplash();
  void testResolution();

  QFrame* FramSplsh_ = nullptr;
  QLabel* lblPlatform_ = nullptr;
  QLabel* lblconfigload_ = nullptr;
};

// The splash while it is loaded, else nullptr.
frmSplsh* splashForm();
// Loads the splash when it is not loaded (its Load runs then) and returns it.
frmSplsh& loadSplash();
// Destroys the splash; nothing happens when it is not loaded.
void unloadSplash();

// Shows the splash (3000) or a loading banner of the given code: 430
// "Loading Thumbnail DB ......", 440 "Loading Game ......", 450 "Please
// Wait ......", 460 (also unloads the menu window) and any other code keep
// the caption; the banner is as high as the code in twips (times screenScaleY).
void ShowLoadingMessage(int code);

// A screen this many pixels wide or less cannot hold the game.
constexpr int kSmallestRefusedScreenWidth = 640;
inline bool ResolutionAccepted(int screenWidthPixels) {
  return screenWidthPixels > kSmallestRefusedScreenWidth;
}

}  // namespace tavlero
