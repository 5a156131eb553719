/*
 * Gives the option tests a filled-in profile, a freshly wired window and short ways to reach its
 * controls. Each test starts from reset globals, opens the window through the program's own window
 * flow, acts on controls found by object name, and then reads the shared game and store state.
 * Scripted answers must be queued before the click that needs them. Closing the window and
 * clearing the handlers is left to TearDown.
 */
#pragma once
// The general options window opened as the program opens it, on a profile in
// a temporary directory, with scripted dialogs and message boxes and a stand-in
// for the game-type panel that counts its openings.

#include "app/ScreenFlow.h"
#include "app/wiring/WindowWiring.h"
#include "options/Genopts.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::options::test {

// QApplication keeps a reference to argc and uses argv for its whole life, so both are static. An
// application that already exists is reused, since Qt allows one at a time; it must be a
// QApplication, because the cast's result is dereferenced.
inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "test_options";
  static char* argv[] = {name, nullptr};
  static QApplication* app =
      QCoreApplication::instance() ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
  return *app;
}

// A played-in profile: every value a control shows is set apart from its default.
inline void fillOptionsProfile(GameDefinition& g) {
  SettingsArray& s = g.gameSettings;
  s[slot::savedCash] = 500;
  s[slot::gameLimit] = 100000;
  s[slot::reseedPeriod] = 3;
  s[slot::spinUpChance] = 2;
  s[slot::shortSpinChance] = 1;
  s[slot::fastSpinChance] = 4;
  s[slot::featureSpinInterval] = 2;
  s[slot::prizeFlashSpeed] = 1;
  s[slot::spinButtonStyle] = 3;
  s[slot::betButtonStyle] = 6;
  s[slot::newGameProfile] = 1;
  s[slot::monteCarloSpins] = 0;
  s[slot::speedClass] = 8;
  s[slot::midiDevice] = 0;
  s[slot::soundFlags] = 3;
  s[slot::backgroundMidiOrder] = 0;
  s[slot::betToggleShufflesSpin] = 1;
  s[slot::showStatsOnExit] = 1;
  s[slot::wallpaperColour] = -1;
  s[slot::titleBackColour] = 0x0000FF;
  for (int k = 0; k < 5; ++k) {
    // Gives each row its own grey, from 0x101010 for the first to 0x505050 for the fifth, so
    // mixed-up rows show.
    s[slot::prizeRowBackColours + k] = 0x101010 * (k + 1);
    s[slot::prizeRowTextColours + k] = 0xFFFFFF;
  }
  StringsArray& t = g.gameStrings;
  t[slot::gameTitle] = "Lucky Sevens";
  t[slot::spinButtonTitle] = "Spin";
  t[slot::betButtonTitle] = "Bet";
  t[slot::playerName] = "Ann";
  for (int f = 0; f < 4; ++f) t[slot::fontNames + f] = "DejaVu Sans";
  t[slot::welcomeMessage] = "Welcome";
  t[slot::spinPrompt] = "Spin now";
  t[slot::moneyBackCaption] = "Money back";
  t[slot::jackpotCaption] = "Jackpot";
  for (int r = 0; r < 9; ++r) t[slot::winCaptions + r] = QStringLiteral("Win %1").arg(r);
  for (int i = 0; i < slot::kWaveFileCount; ++i)
    t[slot::soundFiles + i] = QStringLiteral("/sounds/wave%1.wav").arg(i);
  for (int i = 0; i < slot::kMidiFileCount; ++i)
    t[slot::midiFiles + i] = QStringLiteral("/music/track%1.mid").arg(i);
  // Comes after all settings above, so that the loaded settings match the current ones.
  g.loadedGameSettings = s;
}

class GenoptsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(profile.isValid());
    environment.set("XDG_DATA_HOME", QFile::encodeName(profile.filePath("xdg")));
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    game() = GameDefinition{};
    fillOptionsProfile(game());
    clearWindowHandlers();
    wireWindows();
    setWindowOpener(FlowWindow::GameTypePanel, [this](int) { ++panelOpenings; });
  }
  // Closing may only schedule the deletion, so the deferred deletes are sent at once; otherwise
  // the window could live on into the next test.
  void TearDown() override {
    if (Genopts* w = Genopts::instance()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clearWindowHandlers();
  }

  Genopts* openOptions() {
    EXPECT_TRUE(openWindow(FlowWindow::GeneralOptions));
    return Genopts::instance();
  }
  // Builds the object name from kind and index, so button(32) looks for "cmdgenopts_32". A missing
  // control is reported but does not stop the test, and the caller receives null.
  template <typename T>
  T* control(const char* kind, int index) {
    Genopts* w = Genopts::instance();
    T* found = w ? w->findChild<T*>(QStringLiteral("%1_%2").arg(QLatin1String(kind)).arg(index)) : nullptr;
    EXPECT_NE(found, nullptr) << kind << " " << index;
    return found;
  }
  QPushButton* button(int i) { return control<QPushButton>("cmdgenopts", i); }
  QComboBox* combo(int i) { return control<QComboBox>("Cmbgenopts", i); }
  QCheckBox* box(int i) { return control<QCheckBox>("chkgenopt", i); }
  QLineEdit* textBox(int i) { return control<QLineEdit>("gametextvars", i); }
  QListWidget* list(int i) { return control<QListWidget>("Lstgenopts", i); }
  QRadioButton* option(int i) { return control<QRadioButton>("optgenopts", i); }

  // A user's choice of entry `text` in combo i.
  void choose(int i, const QString& text) {
    // Setting the index from code does not emit activated, which Qt keeps for the user's choice,
    // so it is emitted by hand.
    QComboBox* c = combo(i);
    const int index = c->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
  // setText emits textChanged only; textEdited is added to act as typing.
  void type(int i, const QString& text) {
    QLineEdit* edit = textBox(i);
    edit->setText(text);
    emit edit->textEdited(text);
  }

  // Declared first and so destroyed last: the folder outlasts the members below.
  QTemporaryDir profile;
  tavlero::test::ScopedEnvironment environment;
  ScopedScriptedDialogs dialogs;
  ScopedScriptedMessages boxes;
  int panelOpenings = 0;
};

}  // namespace tavlero::options::test
