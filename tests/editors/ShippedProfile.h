#pragma once
// The profile that ships with the program, copied into a temporary profile
// directory and loaded into game() the way the game screen loads it.

#include "platform/MessageService.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "support/ScopedEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero::editors::test {

inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "test_editors";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QCoreApplication::instance()
                                 ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}

// The source tree's copy of the shipped data.
inline const QString kShipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share"));

class ShippedProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    ASSERT_TRUE(profile.isValid() && home.isValid());
    startedIn_ = QDir::currentPath();
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    environment.set("TAVLERO_SHARE_DIR", kShipped.toUtf8());
    QDirIterator files(kShipped + QStringLiteral("/Default"), QDir::Files);
    while (files.hasNext()) {
      const QString from = files.next();
      ASSERT_TRUE(QFile::copy(from, profile.filePath(files.fileName())));
      QFile::setPermissions(profile.filePath(files.fileName()), QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir::setCurrent(profile.path());
    storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
    storeState().decimalSeparator = QStringLiteral(".");
    ASSERT_TRUE(reload());
  }
  void TearDown() override {
    QDir::setCurrent(startedIn_);  // the profile folder goes with the fixture
  }
  // Reads Slotdata.kvx of the profile into a fresh game().
  bool reload() {
    game() = GameDefinition{};
    play() = PlayState{};
    const bool loaded = LoadGameInputs();
    play().returnIsCurrent = kTrue;  // as the game screen's load leaves it
    return loaded;
  }

  QString startedIn_;
  QTemporaryDir profile;
  QTemporaryDir home;
  tavlero::test::ScopedEnvironment environment;
  ScopedScriptedMessages messageBoxes;
};

}  // namespace tavlero::editors::test
