#pragma once
// The general options window: sounds and music, game texts, fonts, colours,
// the game buttons' look, limits, the return's sample size, seeds, quotes and
// the default profile. Every change goes straight into the game records;
// "&Accept" returns to the game-type panel. The rules live in the plain files
// beside this one; the window shows and forwards.

#include <QWidget>
#include <array>

#include "app/SoundSchemes.h"
#include "options/DefaultsButtons.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace tavlero::gui {
class StyledButton;
}

namespace tavlero::options {

class Genopts : public QWidget {
  Q_OBJECT
 public:
  explicit Genopts(QWidget* parent = nullptr);
  ~Genopts() override;

  // The window, created and loaded on the first call over `over` (the panel),
  // and brought to the front.
  static Genopts* open(QWidget* over = nullptr);
  static Genopts* instance();

  int prizeRangeIndex() const { return prizeRangeIndex_; }
  bool spinButtonChosen() const { return spinButtonChosen_; }
  bool recalculationDue() const { return recalculationDue_; }
  // The help topic F1 opens: 12 General, 13 Sound, 14 Text, 15 Appearance.
  int helpContext() const;
  // The quote editor was left without a library: the quote controls go off
  // with the quotes ("Use Base Dir." stays usable).
  void quotesLeftWithoutLibrary();

  void LoadOptionsIntoControls();

 signals:
  // A default profile was applied: the game-type panel under the window
  // reloads its controls from the records (its loaddefaultz).
  void defaultsRestored();

 private:
  QWidget* buildGeneralTab();
  QWidget* buildSoundTab();
  QWidget* buildTextTab();
  QWidget* buildAppearanceTab();
  QPushButton* command(int index, const QString& caption, const QString& tooltip = {});
  QLabel* label(int index, const QString& text);
  QComboBox* combo(int index);
  QCheckBox* check(int index, const QString& caption);

  void LoadOptionCombo(int index);
  void showComboText(int index, const QString& text);
  void comboChosen(int index);
  void textChanged(int box);
  void checkClicked(int index);
  void optionClicked(int index);
  void listClicked(int list);
  void commandClicked(int index);
  void tabChanged(int tab);

  bool FillSystemSoundList();
  // The wave-file box shows the sound of the system sound chosen; only "Add" stores it.
  void showSystemSound();
  void EnableSoundControls(bool enabled, bool waveGroup);
  void ShowDefaultsButtons();
  void StopSoundTests();
  void ToggleMidiTest();
  bool SwitchQuotesDirectory(bool useProgramDirectory);
  void showSampleButton();
  void showColourSamples();
  void pickColour(int slotNumber);
  void pickBitmap(int index);
  void pickFont(int index);
  void waveCommand(int index);
  void midiCommand(int index);
  void chooseHallOfFame();
  void accept();

  QTabWidget* tabs_ = nullptr;
  std::array<QPushButton*, 36> cmd_{};
  std::array<QComboBox*, 14> cmb_{};
  std::array<QCheckBox*, 11> chk_{};
  std::array<QLineEdit*, 11> text_{};
  std::array<QRadioButton*, 6> opt_{};
  std::array<QListWidget*, 4> lst_{};
  std::array<QLabel*, 55> lab_{};
  gui::StyledButton* candy_ = nullptr;
  QTimer* midiPlay_ = nullptr;

  std::vector<SoundEventEntry> soundEvents_;
  DefaultsButtonsState defaults_;
  int shownSampleSize_ = 0;
  int prizeRangeIndex_ = 0;
  bool spinButtonChosen_ = true;
  bool busy_ = true;  // while the window sets its own controls
  bool bitmapFolderUsed_ = false;
  bool recalculationDue_ = false;
};

// Opens the window over the game-type panel (the ScreenFlow opener).
void openGeneralOptions(QWidget* panel = nullptr);

}  // namespace tavlero::options
