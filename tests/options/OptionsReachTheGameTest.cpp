// Values edited in the options window reach the saved profile and the game
// screen dressed from it.

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "options/Genopts.h"
#include "platform/DatabaseCreate.h"
#include "platform/gui/StyledButton.h"
#include "screen/DeskFixture.h"
#include "store/GameDatabase.h"
#include "support/SoundTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace tavlero::options::test {
namespace {

class OptionsReachTheGame : public screen::test::DeskFixture {
 protected:
  void SetUp() override {
    DeskFixture::SetUp();
    // Handlers are cleared before wiring so none is left from an earlier test, and the panel
    // opener is set last so that accepting the options raises a counter instead of opening the
    // panel that wireWindows may have set.
    clearWindowHandlers();
    wireWindows();
    setWindowOpener(FlowWindow::GameTypePanel, [this](int) { ++panelOpenings; });
  }
  void TearDown() override {
    // A test that stops at a failed assertion can leave the window open, so it is closed while the
    // desk still exists.
    if (Genopts* w = Genopts::instance()) w->close();
    clearWindowHandlers();
    DeskFixture::TearDown();
  }
  template <typename T>
  T* option(const char* kind, int index) {
    // Widgets are looked up by object name: kind "cmdgenopts" with index 16 finds "cmdgenopts_16".
    // A missing widget is recorded as a failure and returned as null.
    T* found = Genopts::instance()->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index));
    EXPECT_NE(found, nullptr) << kind << index;
    return found;
  }
  void choose(int i, const QString& text) {
    auto* c = option<QComboBox>("Cmbgenopts", i);
    const int index = c->findText(text);
    ASSERT_GE(index, 0);
    c->setCurrentIndex(index);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand.
    emit c->activated(index);
  }
  void type(int i, const QString& text) {
    auto* edit = option<QLineEdit>("gametextvars", i);
    edit->setText(text);
    // setText does not emit textEdited, which Qt keeps for typing, so it is emitted here as well.
    emit edit->textEdited(text);
  }
  int panelOpenings = 0;
};

TEST_F(OptionsReachTheGame, EditedValuesAreSavedReloadedAndShown) {
  const QString slotdata = profile.filePath("Slotdata.kvx");
  ASSERT_FALSE(CreateGameDatabase(slotdata, game()).pending());
  const QString spinWave = profile.filePath("spin.wav");
  ASSERT_TRUE(tavlero::test::writeToneWav(spinWave, 500));

  ASSERT_TRUE(openWindow(FlowWindow::GeneralOptions));
  ASSERT_NE(Genopts::instance(), nullptr);
  // The answer of the colour dialog is queued before the click that opens it.
  dialogBoxes.colours.push_back(0x0040A0);
  option<QRadioButton>("optgenopts", 1)->click();  // wallpaper colour
  option<QPushButton>("cmdgenopts", 16)->click();
  dialogBoxes.colours.push_back(0x00FFFF);
  option<QPushButton>("cmdgenopts", 11)->click();  // 5-picture row text
  type(1, "Go!");
  type(4, "Hello there");
  choose(7, "ACLollipopLand");
  option<QCheckBox>("chkgenopt", 3)->click();  // big pictures
  choose(10, "100000");
  option<QCheckBox>("chkgenopt", 8)->click();  // sound on
  auto* waves = option<QListWidget>("Lstgenopts", 0);
  waves->setCurrentRow(0);
  emit waves->itemClicked(waves->item(0));
  option<QLineEdit>("gametextvars", 9)->setText(spinWave);
  option<QPushButton>("cmdgenopts", 29)->click();  // Add
  option<QPushButton>("cmdgenopts", 0)->click();   // Accept
  EXPECT_EQ(panelOpenings, 1);

  // The panel's "Save && &Quit" stores the profile; the next start reads it.
  play().returnAlteredFlag = -1;
  ASSERT_TRUE(SaveGameInputs());
  // Memory is emptied between saving and loading, so the values checked below can come only from
  // the stored profile.
  game() = GameDefinition{};
  ASSERT_TRUE(LoadGameInputs());
  const SettingsArray& s = game().gameSettings;
  const StringsArray& t = game().gameStrings;
  EXPECT_EQ(s[slot::wallpaperColour], 0x0040A0);
  EXPECT_EQ(s[slot::prizeRowTextColours], 0x00FFFF);
  // The entry "ACLollipopLand" is stored as style number 7; the 7 passed to choose is the number
  // of the combo box, not the style.
  EXPECT_EQ(s[slot::spinButtonStyle], 7);
  EXPECT_EQ(s[slot::bigPictures], 1);
  EXPECT_EQ(s[slot::monteCarloSpins], 100000);
  EXPECT_EQ(t[slot::spinButtonTitle], "Go!");
  EXPECT_EQ(t[slot::welcomeMessage], "Hello there");
  EXPECT_EQ(t[slot::soundFiles], spinWave);
  EXPECT_EQ(s[slot::soundFlags], 2);

  game().gameSettings[slot::screenFlowState] = 2;
  loadIdle();
  EXPECT_EQ(control<QLabel>("lblmisc_4")->text(), "Hello there");
  auto* spin = control<gui::StyledButton>("Candy_0");
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->text(), "Go!");
  EXPECT_EQ(spin->styleIndex(), 7);
  // Colours are stored with red in the lowest byte: 0x0040A0 is red 0xA0, green 0x40, blue 0x00.
  // The pixel is taken near the lower left corner, where the wallpaper shows.
  EXPECT_EQ(desk->grab().toImage().pixelColor(1, desk->height() - 2), QColor(0xA0, 0x40, 0x00));
}

}  // namespace
}  // namespace tavlero::options::test
