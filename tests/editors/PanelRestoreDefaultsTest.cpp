// "&Restore Defaults" of the options window opened over the configuration
// panel: the panel shows and keeps the restored values, and the sound
// devices are opened again after the restore stopped them.
#include "ShippedProfile.h"

#include "app/MidiDevices.h"
#include "app/ScreenFlow.h"
#include "app/SoundAndMusic.h"
#include "app/SoundState.h"
#include "app/wiring/WindowWiring.h"
#include "editors/GameTypePanel.h"
#include "editors/GameTypeSteps.h"
#include "options/Genopts.h"
#include "platform/sound/SdlAudioBackend.h"
#include "store/SettingSlots.h"
#include "support/SoundTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tavlero::editors::test {
namespace {

using namespace slot;

class PanelRestoreDefaultsTest : public ShippedProfile {
 protected:
  void SetUp() override {
    ShippedProfile::SetUp();
    wireWindows();
    setWindowOpener(FlowWindow::ReelConfiguration, [this](int) { ++reelWindowOpenings; });
    soundState() = SoundState{};
    game().gameSettings[midiDevice] = 0;
    play().midiMapperInstalled = toFlag(DetectMidiMapper());
    setAudioBackend(&backend);
    InitSoundDevices();  // music on with the first device
    // A game not played yet, whose panel values all differ from the generic ones.
    SettingsArray& s = game().gameSettings;
    for (int i : {freeGamesPlayed, freeSpinsPlayed, paidSpinsPlayed, statsResetCount}) s[i] = 0;
    s[allWinsPay] = 0;
    s[moneyBackSpins] = 0;
    s[savedCash] = 350;
    s[packedStartCash] = 350350;
  }
  void TearDown() override {
    if (options::Genopts* w = options::Genopts::instance()) w->close();
    unloadGameTypePanel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
    StopAllSound(0);
    setAudioBackend(nullptr);
    soundState() = SoundState{};
    ShippedProfile::TearDown();
  }
  template <typename T>
  T* option(const char* kind, int index) {
    options::Genopts* w = options::Genopts::instance();
    T* found = w ? w->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index)) : nullptr;
    EXPECT_NE(found, nullptr) << kind << index;
    return found;
  }
  int reelWindowOpenings = 0;
  tavlero::test::DummyAudioDriver driver;
  SdlAudioBackend backend;
};

TEST_F(PanelRestoreDefaultsTest, GenericDefaultsReachThePanelAndStayAfterAccept) {
  ASSERT_TRUE(openWindow(FlowWindow::GameTypePanel));
  GameTypePanel& panel = *gametypeForm();
  ASSERT_TRUE(panel.optgametype[0]->isChecked());
  ASSERT_FALSE(panel.chkgametype[1]->isChecked());
  ASSERT_EQ(panel.lblgametype[startCashBox]->text(), "350");
  ASSERT_GT(game().gameSettings[midiDevice], 0);

  panel.cmdgametype[5]->click();  // "&General Options ..."
  ASSERT_NE(options::Genopts::instance(), nullptr);
  QPushButton* restore = option<QPushButton>("cmdgenopts", 27);
  restore->click();
  auto* profiles = option<QComboBox>("Cmbgenopts", 8);
  if (profiles->isEnabled()) {  // saved defaults exist: the generic ones are chosen
    profiles->setCurrentIndex(2);
    emit profiles->activated(2);
  }
  ASSERT_EQ(game().gameSettings[newGameProfile], 2);
  soundState().waveDevicePresent = kFalse;  // to be found again by the restore
  restore->click();

  EXPECT_EQ(restore->text(), "Defaults Restored");
  EXPECT_EQ(soundState().waveDevicePresent, kTrue);
  // The panel under the window already shows the generic values.
  EXPECT_TRUE(panel.optgametype[1]->isChecked());
  EXPECT_TRUE(panel.chkgametype[1]->isChecked());
  EXPECT_EQ(panel.lblgametype[4]->text(), "10");
  EXPECT_EQ(panel.lblgametype[startCashBox]->text(), "250");

  option<QPushButton>("cmdgenopts", 0)->click();  // "&Accept"
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(gametypeForm(), &panel);
  EXPECT_TRUE(panel.optgametype[1]->isChecked());
  EXPECT_EQ(panel.lblgametype[startCashBox]->text(), "250");
  // Every command stores the panel first: the restored values are what it stores.
  panel.cmdgametype[2]->click();
  EXPECT_EQ(reelWindowOpenings, 1);
  const SettingsArray& s = game().gameSettings;
  EXPECT_EQ(s[allWinsPay], 1);
  EXPECT_EQ(s[moneyBackSpins], 10);
  EXPECT_EQ(s[moneyBackThreshold], 1);
  EXPECT_EQ(s[savedCash], 250);
  EXPECT_EQ(s[packedStartCash], 250250);
}

}  // namespace
}  // namespace tavlero::editors::test
