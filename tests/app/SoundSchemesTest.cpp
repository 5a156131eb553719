// EnumerateSoundSchemes over freedesktop sound themes laid out in temporary
// XDG data directories.

#include "app/SoundSchemes.h"
#include "support/ScopedEnvironment.h"
#include "support/SoundTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlero {
namespace {

// Gives each test an empty user data directory and an empty system one below a single temporary
// root, with the environment pointing at both.
class SoundSchemes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    environment.set("XDG_DATA_HOME", QFile::encodeName(home));
    environment.set("XDG_DATA_DIRS", QFile::encodeName(system));
  }

  // Writes a small wave file (or any file) at root-relative path.
  QString file(const QString& relative, bool wave = true) {
    const QString path = root.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a path.
    EXPECT_TRUE(wave ? test::writeToneWav(path, 10) : test::writeFile(path, "x"));
    return path;
  }

  // Must stay declared before home and system, whose initialisers already call it.
  QTemporaryDir root;
  QString home = root.filePath(QStringLiteral("home"));
  QString system = root.filePath(QStringLiteral("usr"));
  test::ScopedEnvironment environment;
};

TEST_F(SoundSchemes, EveryWaveFileOfEveryThemeIsOneEvent) {
  const QString bell = file(QStringLiteral("usr/sounds/freedesktop/stereo/bell.wav"));
  const QString alarm = file(QStringLiteral("usr/sounds/freedesktop/stereo/alarm-clock.WAV"));
  const QString dialog = file(QStringLiteral("usr/sounds/freedesktop/dialog.wav"));
  file(QStringLiteral("usr/sounds/freedesktop/stereo/complete.oga"), false);
  file(QStringLiteral("usr/sounds/sf2/TimGM6mb.sf2"), false);
  const QString own = file(QStringLiteral("home/sounds/mine/coin.wav"));

  std::vector<SoundEventEntry> records;
  ASSERT_EQ(EnumerateSoundSchemes(records), 4);
  ASSERT_EQ(records.size(), 4u);

  const QString mine = root.filePath(QStringLiteral("home/sounds/mine"));
  const QString freedesktop = root.filePath(QStringLiteral("usr/sounds/freedesktop"));
  EXPECT_EQ(records[0].applicationKey, mine);  // the user's own themes first
  EXPECT_EQ(records[0].eventName, QStringLiteral("coin"));
  EXPECT_EQ(records[0].eventKey, mine + QStringLiteral("/coin"));
  EXPECT_EQ(records[0].currentSound, own);
  EXPECT_EQ(records[0].defaultSound, own);
  // The order does not follow creation, where bell came first: the file directly in the theme
  // folder leads, then those in stereo by name.
  const QString expectedFiles[] = {dialog, alarm, bell};
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(records[i].applicationKey, freedesktop);
    EXPECT_EQ(records[i].currentSound, expectedFiles[i - 1]);
    // The key joins the theme folder and the event name and leaves the subfolder out:
    // stereo/alarm-clock.WAV gets a key ending in freedesktop/alarm-clock.
    EXPECT_EQ(records[i].eventKey, freedesktop + u'/' + records[i].eventName);
  }
  EXPECT_EQ(records[2].eventName, QStringLiteral("alarm-clock"));
}

// A result of 0 must leave the list alone, both its size and its contents, so a caller can fill in
// fallback records beforehand.
TEST_F(SoundSchemes, WithNoWaveFileTheRecordsStayAsTheCallerMadeThem) {
  file(QStringLiteral("usr/sounds/freedesktop/stereo/bell.oga"), false);
  std::vector<SoundEventEntry> records(2);
  records[1].eventName = QStringLiteral("kept");
  EXPECT_EQ(EnumerateSoundSchemes(records), 0);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].eventName, QStringLiteral("kept"));
}

// Found events are not appended or written over the front: five old records and one find leave one
// record.
TEST_F(SoundSchemes, FoundEventsReplaceALongerList) {
  file(QStringLiteral("usr/sounds/freedesktop/bell.wav"));
  std::vector<SoundEventEntry> records(5);
  EXPECT_EQ(EnumerateSoundSchemes(records), 1);
  EXPECT_EQ(records.size(), 1u);
}

}  // namespace
}  // namespace tavlero
