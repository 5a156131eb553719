#pragma once
// The hidden multi-mode window. In its menu-holder mode (hiddenFormMode 0) it
// is an invisible, disabled window that holds the game screen's pop-up menu
// OptionZ; the game screen pops the menu up and connects its entries. The
// sound, quote-sound and music toggles are the window's own.

#include <QWidget>

class QAction;
class QMenu;

namespace tavlero {

class Zhidden : public QWidget {
  Q_OBJECT

 public:
  Zhidden();

  QMenu* OptionZ() const { return OptionZ_; }
  // The menu entry of that name ("Spinner", "Soundd", "Quitt" ...), or nullptr.
  QAction* entry(const QString& name) const;

  // The toggles; each caption names what the entry offers next.
  void Soundd_Click();
  void Thumbb_Click();
  void Musicc_Click();

 signals:
  // The game screen's music timer runs exactly while this is true.
  void musicTimerWanted(bool enabled);

 private:
  QAction* addEntry(const QString& name, const QString& caption);
  void buildMenu();

  QMenu* OptionZ_ = nullptr;
  bool loading_ = false;
};

// The window while it is loaded, else nullptr.
Zhidden* zhiddenForm();
// Loads the window unless it is loaded already (a second one is refused).
Zhidden& loadZhidden();
// Destroys the window and its menu; nothing happens when it is not loaded.
void unloadZhidden();

}  // namespace tavlero
