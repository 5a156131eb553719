/*
 * Builds the starting state of a new game in the global definition and in the window's state.
 * PrepareNewGame first repairs the prize rows and empties the configuration, then runs the reset
 * and default profile, and only afterwards derives cash and names from the settings these leave
 * behind. Last, it draws one column of counts, shows it on all five reels and takes the scatter
 * marks; a failed draw ends earlier with Generate disabled.
 */
#include "reels/NewGamePreparation.h"

#include "app/SoundAndMusic.h"
#include "reels/QuotesRelocation.h"
#include "reels/ReelConfigLoad.h"
#include "reels/RandomReelCounts.h"
#include "store/DefaultProfiles.h"
#include "store/PrizeTableHelpers.h"
#include "store/RandomSeed.h"
#include "store/ScatterRegister.h"
#include "store/SettingSlots.h"

#include <cstdlib>

namespace tavlero::reels {
namespace {

void setDefaultPrizes(int picture, GameDefinition& def) {
  for (int c = fiveOfAKindColumn; c <= oneOfAKindColumn; ++c) SetDefaultPrize(c, picture, def);
}

void nameFromProfile(GameDefinition& def) {
  if (def.gameSettings[slot::newGameProfile] != 1) return;
  // A title without this text is kept, and so are the player name and welcome message.
  if (!def.gameStrings[slot::gameTitle].contains(QStringLiteral("Tavlero_Game"))) return;
  const QString name = ProfileNameFromDirectory(storeState().dataDirPrefix);
  def.gameStrings[slot::gameTitle] = name + QStringLiteral("_Game!");
  def.gameStrings[slot::playerName] = name + QStringLiteral("_Player");
  def.gameStrings[slot::welcomeMessage] = QStringLiteral("Welcome, ") + name + QStringLiteral("_Player!");
}

}  // namespace

QString ProfileNameFromDirectory(const QString& dataDirPrefix) {
  QString dir = dataDirPrefix;
  while (dir.endsWith(QLatin1Char('/'))) dir.chop(1);
  // Without any slash lastIndexOf gives -1, so the whole text is taken. "data/blue/" has lost its
  // trailing slash by now and yields "blue", which makes the title "blue_Game!".
  const QString last = dir.mid(dir.lastIndexOf(QLatin1Char('/')) + 1);
  QString name;
  for (const QChar c : last) {
    if (name.size() == 12) break;
    if (ValidateText(DisplayText, QString(c))) name += c;
  }
  // Trimming follows the limit of 12, so spaces at the ends count towards it and the name can come
  // out shorter.
  name = name.trimmed();
  return name.isEmpty() ? QStringLiteral("Profile") : name;
}

int StartCashFromPacked(int packedStartCash) {
  // Widened before abs, because the smallest int has no positive int counterpart. 1500 gives 500,
  // -7350 gives 350, and 12000 gives "000", which falls back to 250.
  const QString digits = QString::number(std::abs(static_cast<long long>(packedStartCash)));
  const int cash = digits.right(3).toInt();
  return cash >= 1 ? cash : kGenericStartCash;
}

void PrepareNewGame(ReelConfigState& state, ReelDraws& draws) {
  GameDefinition& def = game();
  const int n = state.pictureCount();
  StopAllSound(1);
  state.cancelEnabled = false;
  for (int p = n + 1; p <= kMaxPictures; ++p) def.prizeTable[p] = {};
  for (int p = 1; p <= n; ++p)
    if (def.prizeTable[p][scatterColumn] > 0) setDefaultPrizes(p, def);
  // While these counts are zero, ApplyGridToDefinition treats every scatter with stops as new,
  // since 2 stops exceed any flag times 0.
  state.config.counts = {};
  for (auto& stop : state.config.strips) stop.fill(1);
  for (int p = 1; p <= n; ++p) {
    auto& row = def.prizeTable[p];
    // A row with prizes for three, four and five of a kind is kept whole; one zero among them
    // resets the row to left-to-right pay with default prizes.
    if (row[fiveOfAKindColumn] != 0 && row[fourOfAKindColumn] != 0 && row[threeOfAKindColumn] != 0) continue;
    row[paysLeftToRightColumn] = 1;
    row[paysAnyPositionColumn] = 0;
    row[paysRightToLeftColumn] = 0;
    row[paysMiddleThreesColumn] = 0;
    setDefaultPrizes(p, def);
  }
  ResetNewGameSettings();
  ClearScatterInfo(def);
  ApplyDefaultProfile(true, false);
  if (def.gameSettings[slot::midiDevice] > 0) InitSoundDevices();
  NewRandomSeed(true);
  play().returnAlteredFlag = 0;
  def.gameSettings[slot::savedCash] = StartCashFromPacked(def.gameSettings[slot::packedStartCash]);
  def.gameSettings[slot::sameSeedRestarts] = -1;
  def.gameSettings[slot::newSeedRestarts] = -1;
  nameFromProfile(def);
  RelocateQuotesDatabase();

  const RandomReelCounts drawn = GenerateRandomReelCounts(n, def.gameSettings[slot::orderedReelCounts] == 1, draws);
  if (!drawn.ok()) {
    // Only a broken random source gets here: the grid stays empty and
    // Generate waits for counts that add up.
    for (int r = 0; r < kReels; ++r) state.reelSumOffset[r] = -kStops;
    state.generateEnabled = false;
    return;
  }
  for (int r = 0; r < kReels; ++r) ShowReelCounts(state, r, drawn.generatedCounts);
  // The same column goes on every reel, so each picture starts out present on all five.
  for (int p = 1; p <= n; ++p) state.reelsWithPicture[p - 1] = kReels;
  TakeScatterMarks(state, def);
}

}  // namespace tavlero::reels
