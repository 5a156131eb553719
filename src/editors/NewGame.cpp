#include "editors/NewGame.h"

#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/HallOfFame.h"
#include "store/RandomSeed.h"
#include "store/SettingSlots.h"

namespace tavlero {
namespace {

// The settings of a finished game that the next one starts without: money
// back and jackpot state, change counters and the stored return figures, the
// statistics, the threshold wins and the game-over mark.
bool clearedForNewGame(int s) {
  return s == slot::moneyBackStep || s == slot::moneyBackPot ||
         (s >= slot::jackpotPot && s <= slot::jackpotTriggerNumber) ||
         (s >= slot::reelChangeCount && s <= slot::noPrizeChanceFraction) ||
         (s >= slot::statisticsBlock && s <= slot::moneyBackLastSteps) || s == slot::thresholdWinCount ||
         s == slot::gameOver;
}

}  // namespace

void StartNewGame(int nextStartCash) {
  SettingsArray& s = game().gameSettings;
  s[slot::screenFlowState] = 5;
  for (int i = 1; i <= kSettingCount; ++i)
    if (clearedForNewGame(i)) s[i] = 0;
  NewRandomSeed(true);
  play().returnAlteredFlag = 0;
  // -1, so that the next load of the game screen counts 0 restarts.
  s[slot::sameSeedRestarts] = -1;
  s[slot::newSeedRestarts] = -1;
  s[slot::savedCash] = nextStartCash;
  ApplyDefaultProfile(false, false);
  play().returnIsCurrent = kFalse;
}

NewGameResult RunNewGame(const NewGameRequest& request, AppError* why) {
  // The row is made from a copy: the two settings it makes sound reach the
  // game only when the row is archived.
  SettingsArray settings = game().gameSettings;
  HallRowInputs inputs;
  inputs.writer = HallWriter::GameTypePanel;
  inputs.startCash = request.currentStartCash;
  inputs.today = request.today;
  inputs.returnShownAsNA = request.returnShownAsNA;
  inputs.returnAlteredFlag = play().returnAlteredFlag;
  const HallRow row = MakeHallRow(settings, game().gameStrings, inputs);

  switch (ArchiveHallRow(row, why)) {
    case HallArchiveResult::NotOpened: return NewGameResult::HallNotOpened;
    case HallArchiveResult::NotWritten: return NewGameResult::RowNotWritten;
    case HallArchiveResult::NotCompacted: return NewGameResult::NotCompacted;
    case HallArchiveResult::Archived: break;
  }
  game().gameSettings = settings;
  StartNewGame(request.nextStartCash);
  return NewGameResult::Started;
}

QString NewGameRefusal(NewGameResult result, const QString& hallOfFameDirectory, const AppError& why) {
  QString text = QStringLiteral("Hall_of_Fame corrupt or missing in chosen Directory: ") + hallOfFameDirectory +
                 QStringLiteral(". Please use General Options Tab to set correct location. Game not restarted.");
  if (result == NewGameResult::RowNotWritten && why.pending())
    text += QStringLiteral("\r\n\r\n") + why.description;
  return text;
}

}  // namespace tavlero
