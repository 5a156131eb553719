// PlaySoundEffect: the effect and quote-sound switches, the quote sounds'
// files, and one effect at a time.

#include "SoundFixture.h"

namespace tavlero {
namespace {

using SoundEffects = SoundFixture;

// Only compared as text within the recorded calls, so no wave file has to exist at this path.
const QString kSpin = QStringLiteral("/profile/spin.wav");

// Flag value 2 alone lets effects through, and quote sounds need 3. With 0 or 1, neither request
// reaches the backend and nothing is remembered.
TEST_F(SoundEffects, SoundFlagsSwitchEffectsAndQuoteSounds) {
  struct Case {
    int soundFlags;
    QStringList effectCalls;
    QStringList quoteCalls;
    QString lastAfterQuote;
  };
  const QString quoteFile = QStringLiteral("/opt/tavlero/share/thumb7.wav");
  // With flags 2 the quote request still stops the running effect and leaves its own keyword
  // "Thumbb" as the last sound, but plays nothing. With 3 the stem "thumb7", made from index 7 by
  // the fixture's name function, takes that place.
  const Case cases[] = {
      {0, {}, {}, QString()},
      {1, {}, {}, QString()},
      {2, {QStringLiteral("playWave ") + kSpin}, {QStringLiteral("stopWave")}, QStringLiteral("Thumbb")},
      {3, {QStringLiteral("playWave ") + kSpin},
       {QStringLiteral("stopWave"), QStringLiteral("playWave ") + quoteFile}, QStringLiteral("thumb7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundFlags);
    setting(slot::soundFlags) = c.soundFlags;
    play().thumbActionIndex = 7;
    soundState().lastWaveSound.clear();
    audio.calls.clear();

    PlaySoundEffect(kSpin, false);
    EXPECT_EQ(audio.calls, c.effectCalls);
    // Only the call list is cleared here. The last sound is still the spin effect, which is why
    // the quote calls begin with stopWave.
    audio.calls.clear();
    PlaySoundEffect(QStringLiteral("Thumbb"), false);
    EXPECT_EQ(audio.calls, c.quoteCalls);
    EXPECT_EQ(soundState().lastWaveSound, c.lastAfterQuote);
  }
}

// Several thumbnails share a stem: 44, 41 and 53 give "cocktail", while 106, 46 and 52 give
// "pour". Neighbours such as 40 and 54 get their own name. The fixture's name function would
// answer for 0, 501 and -3 too, so their silence shows that the index itself is turned down.
TEST_F(SoundEffects, QuoteSoundStemsAreSharedByTheDrinkingPictures) {
  struct Case {
    int thumbnail;
    QString file;  // empty: nothing plays
  };
  const Case cases[] = {
      {44, QStringLiteral("cocktail.wav")}, {41, QStringLiteral("cocktail.wav")},
      {53, QStringLiteral("cocktail.wav")}, {106, QStringLiteral("pour.wav")},
      {46, QStringLiteral("pour.wav")},     {52, QStringLiteral("pour.wav")},
      {40, QStringLiteral("thumb40.wav")},  {54, QStringLiteral("thumb54.wav")},
      {0, QString()},                        {501, QString()},
      {-3, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thumbnail);
    play().thumbActionIndex = c.thumbnail;
    // A sound remembered from the previous case would put a stopWave in front of the expected
    // call.
    soundState().lastWaveSound.clear();
    audio.calls.clear();
    PlaySoundEffect(QStringLiteral("Thumbb"), false);
    const QStringList expected =
        c.file.isEmpty() ? QStringList() : QStringList{QStringLiteral("playWave /opt/tavlero/share/") + c.file};
    EXPECT_EQ(audio.calls, expected);
    // The stem is remembered without its extension: "cocktail.wav" loses 4 characters and leaves
    // "cocktail". An empty name must lose 0, because chopped() may not take off more than the
    // string holds.
    EXPECT_EQ(soundState().lastWaveSound, c.file.chopped(c.file.isEmpty() ? 0 : 4));
  }
}

TEST_F(SoundEffects, QuoteSoundsWithoutANameTableUseOnlyTheSharedStems) {
  soundState().thumbnailName = nullptr;
  play().thumbActionIndex = 12;
  PlaySoundEffect(QStringLiteral("Thumbb"), false);
  EXPECT_TRUE(audio.calls.isEmpty());
  play().thumbActionIndex = 106;
  PlaySoundEffect(QStringLiteral("Thumbb"), false);
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("playWave /opt/tavlero/share/pour.wav")});
}

TEST_F(SoundEffects, ANewEffectStopsTheOneBeforeAndNeverTouchesTheMusic) {
  PlaySoundEffect(kSpin, false);
  PlaySoundEffect(QStringLiteral("/profile/bet.wav"), false);
  // The whole list is compared, so one more recorded call of whatever kind would fail the test.
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("playWave ") + kSpin, QStringLiteral("stopWave"),
                                      QStringLiteral("playWave /profile/bet.wav")}));
  EXPECT_EQ(soundState().lastWaveSound, QStringLiteral("/profile/bet.wav"));
}

TEST_F(SoundEffects, SilentOnlyStopsAndForgetsTheEffect) {
  PlaySoundEffect(kSpin, false);
  audio.calls.clear();
  // The silent flag makes the difference: an empty path without it is still handed to playWave.
  PlaySoundEffect(QString(), true);
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("stopWave")});
  EXPECT_TRUE(soundState().lastWaveSound.isEmpty());

  audio.calls.clear();  // nothing is known to play now: no stop first
  PlaySoundEffect(kSpin, false);
  EXPECT_EQ(audio.calls, QStringList{QStringLiteral("playWave ") + kSpin});
}

TEST_F(SoundEffects, WithoutAWaveDeviceNothingHappens) {
  soundState().waveDevicePresent = kFalse;
  // A name set beforehand shows that the missing device ends the call before the last sound is
  // overwritten or a stop is sent.
  soundState().lastWaveSound = QStringLiteral("/profile/win.wav");
  PlaySoundEffect(kSpin, false);
  PlaySoundEffect(QStringLiteral("Thumbb"), false);
  EXPECT_TRUE(audio.calls.isEmpty());
  EXPECT_EQ(soundState().lastWaveSound, QStringLiteral("/profile/win.wav"));
}

TEST_F(SoundEffects, AnUnconfiguredOrMissingFileIsAskedOfThePlayerAndRemembered) {
  // The player itself decides that such a file is silence.
  PlaySoundEffect(QString(), false);
  PlaySoundEffect(QStringLiteral("C:\\Sounds\\spin.wav"), false);
  // No stopWave stands between the two plays, because remembering the empty path looks the same as
  // having nothing to stop.
  EXPECT_EQ(audio.calls, (QStringList{QStringLiteral("playWave "), QStringLiteral("playWave C:\\Sounds\\spin.wav")}));
  EXPECT_EQ(soundState().lastWaveSound, QStringLiteral("C:\\Sounds\\spin.wav"));
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace tavlero
