/*
 * Reads a game out of a database file and makes its values sound for a Hall of Fame row.
 * ReadPreviousGame opens the file through the shared store state, upgrades its layout, copies two
 * columns into memory and closes it; PreviousGameFromRows then works on those copies alone.
 * PreviousGameHallRow turns the result into the row.
 */
#include "pictures/PreviousGame.h"

#include "helpers/SharedHelpers.h"
#include "store/DatabaseAccess.h"
#include "store/InpootIO.h"
#include "store/InpootLayout.h"
#include "store/InpootUpgrade.h"
#include "store/SettingSlots.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tavlero::pictures {
namespace {

constexpr int kSettingsRead = 192;
constexpr int kStringsRead = 8;
constexpr int kNameLimit = 20;
constexpr int kFractionLimit = 9999;

// Counts and totals that are never negative in a sound game.
constexpr int kNeverNegative[] = {2,  10, 26, 27, 28, 31, 49, 50, 51, 55,  59,  63,  67,
                                  71, 75, 79, 83, 87, 133, 150, 155, 156, 192};

// The lower bound is minus the largest int, not the smallest int, so that std::abs on a clamped
// value cannot overflow: -3000000000 becomes -2147483647, whose magnitude still fits.
int clampedToInt(qint64 value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < -std::numeric_limits<int>::max()) return -std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

QString archivedName(const QString& stored) {
  if (stored.size() > kNameLimit) return stored.left(kNameLimit);
  return ValidateText(DisplayText, stored) ? stored : QStringLiteral("Invalid_Name");
}

// Restores what an upgrade of a foreign file sets in the game in memory.
class KeepLayoutSettings {
 public:
  // Has to be constructed before the upgrade runs, as the values it finds are the ones its
  // destructor puts back.
  KeepLayoutSettings()
      : version_(game().gameSettings[slot::dataFormatVersion]),
        quoteOrder_(game().gameSettings[slot::randomQuoteOrder]) {}
  ~KeepLayoutSettings() {
    game().gameSettings[slot::dataFormatVersion] = version_;
    game().gameSettings[slot::randomQuoteOrder] = quoteOrder_;
  }
  KeepLayoutSettings(const KeepLayoutSettings&) = delete;
  KeepLayoutSettings& operator=(const KeepLayoutSettings&) = delete;

 private:
  int version_;
  int quoteOrder_;
};

}  // namespace

PreviousGame PreviousGameFromRows(const InpootColumns& rows) {
  PreviousGame g;
  SettingsArray& s = g.settings;
  for (int n = 1; n <= kSettingsRead; ++n) {
    // Rows count from 1 and the column from 0. A row that is absent or null leaves the setting at
    // its initial value.
    const std::size_t row = static_cast<std::size_t>(inpoot::settingRow(n) - 1);
    if (row < rows.lorng.size() && rows.lorng[row]) s[n] = clampedToInt(*rows.lorng[row]);
  }
  for (int n : kNeverNegative)
    if (s[n] < 0) s[n] = 0;
  // The sign is the mark, so it is read before the next line removes it: a stored -94 gives
  // returnAltered and a whole part of 94.
  g.returnAltered = s[slot::returnWhole] < 0;
  s[slot::returnWhole] = std::abs(s[slot::returnWhole]);
  s[slot::returnFraction] = std::clamp(s[slot::returnFraction], 0, kFractionLimit);
  s[slot::moneyBackReturnFraction] = std::clamp(s[slot::moneyBackReturnFraction], 0, kFractionLimit);
  s[slot::monteCarloSpins] = std::abs(s[slot::monteCarloSpins]);
  for (int n = 1; n <= kStringsRead; ++n) {
    const std::size_t row = static_cast<std::size_t>(inpoot::gameStringRow(n) - 1);
    if (row < rows.streeng.size() && rows.streeng[row]) g.strings[n] = *rows.streeng[row];
  }
  g.strings[slot::gameTitle] = archivedName(g.strings[slot::gameTitle]);
  g.strings[slot::playerName] = archivedName(g.strings[slot::playerName]);
  return g;
}

int ArchivedStartCash(int packedStartCash) {
  // Returning early keeps a minus sign out of the digits taken below. 2000150 gives 200; 5020010
  // gives 502, which passes 500 and so becomes 50; 500 itself stays.
  if (packedStartCash <= 0) return 0;
  const int firstThree = QString::number(packedStartCash).left(3).toInt();
  return firstThree > 500 ? 50 : firstThree;
}

HallRow PreviousGameHallRow(PreviousGame& previous, const QDate& today) {
  HallRowInputs inputs;
  inputs.writer = HallWriter::ReelPictures;
  inputs.startCash = ArchivedStartCash(previous.settings[slot::packedStartCash]);
  inputs.today = today;
  inputs.returnAlteredFlag = previous.returnAltered ? 1 : 0;
  return MakeHallRow(previous.settings, previous.strings, inputs);
}

AppError ReadPreviousGame(const QString& path, PreviousGame& previous, bool& opened) {
  // A reference into the shared store state, so assigning and clearing it changes the path the
  // database layer sees.
  QString& databasePath = storeState().databasePath;
  databasePath = path;
  opened = OpenGameDatabase(databasePath, gameDatabaseMode);
  if (!opened) {
    releaseDatabaseSession();
    databasePath.clear();
    // A failed open returns an empty error, so the caller must test opened as well.
    return {};
  }
  currentDatabase() = openedDatabase();
  AppError error;
  InpootColumns rows;
  {
    // The inner block ends the guard's life right after the upgrade, before the rows are read.
    KeepLayoutSettings keep;
    if (!UpgradeInpootLayout(*currentDatabase()))
      error = AppError{3049, QStringLiteral("The layout of %1 could not be brought up to date.").arg(path),
                       QStringLiteral("Allocate")};
  }
  if (!error.pending()) error = ReadInpootColumns(*currentDatabase(), rows);
  // PreviousGameFromRows would pass over absent rows quietly; a column too short to reach setting
  // 192 is refused here instead.
  if (!error.pending() && rows.lorng.size() < static_cast<std::size_t>(inpoot::settingRow(kSettingsRead)))
    error = AppError{3021, QStringLiteral("%1 holds too few rows.").arg(path), QStringLiteral("Allocate")};
  // Reached with or without an error once the open succeeded, so the session is released and the
  // file closed on both paths. previous is assigned only on success.
  releaseDatabaseSession();
  CloseGameDatabase(databasePath);
  if (!error.pending()) previous = PreviousGameFromRows(rows);
  return error;
}

}  // namespace tavlero::pictures
