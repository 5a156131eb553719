/*
 * Turns the settings of a finished game into a Hall row, and stores, counts, pages and removes
 * such rows. MakeHallRow works out the figures; ArchiveHallRow takes a ready row through seeding,
 * opening, appending, closing and compacting, and undoes the append over a connection of its own
 * when the compaction fails. The functions that are handed a DatabaseConnection leave opening and
 * closing it to the caller. ArchiveHallRow instead uses the shared session of storeState() and
 * currentDatabase(), and releases it on each path before it returns.
 */
#include "store/HallOfFame.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"
#include "platform/ProgramPaths.h"
#include "store/DatabaseAccess.h"
#include "store/DatabaseLocations.h"
#include "store/SettingSlots.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>

namespace tavlero {
namespace {

const QString kHallFile = QStringLiteral("Hallfame.kvx");

// This order is shared with the bound values in AppendHallRow and the indexes 0 to 14 in rowFrom.
// A column moved here alone would put values under the wrong names without an SQL error.
const char* const kColumns =
    "Player, Game, Startcash, Endcash, Reason, Date, Spintotal, ReelChange, SymbolChange, "
    "GeneralChange, StatsResets, GameReplays, SVOG, VOG, MonteCarlo";

// The "total paid" column of each of the six prize-statistics rows.
constexpr int kPrizeRowPaidSlots[] = {59, 63, 67, 71, 75, 79};

int reasonOf(const SettingsArray& s, HallWriter writer) {
  // The limit is tested before the cash, so a game with gameOver 1 and savedCash 0 gets reason 2,
  // not 1. For the ReelPictures writer gameOver counts only when dataFormatVersion is above 1;
  // otherwise the cash decides.
  const bool limitReached = s[slot::gameOver] == 1 &&
                            (writer == HallWriter::GameTypePanel || s[slot::dataFormatVersion] > 1);
  if (limitReached) return hallGameLimitReached;
  if (s[slot::savedCash] == 0) return hallMoneyRanOut;
  return hallReplacedWithMoney;
}

// Summed in 64 bits: eight totals of a long game can pass the int range.
double realisedReturn(const SettingsArray& s) {
  // Nothing bet gives 0 and keeps the division below from a zero divisor. Otherwise 950 paid on
  // 1000 bet gives 95.0.
  if (s[slot::betTotalPlayed] < 1) return 0;
  qint64 paid = qint64(s[slot::jackpotPaidTotal]) + s[slot::moneyBackPaidTotal];
  for (int slotNumber : kPrizeRowPaidSlots) paid += s[slotNumber];
  return double(paid) / double(s[slot::betTotalPlayed]) * 100.0;
}

// A decimal pair as a number: the fraction's digits follow `zeros` leading zeros.
double pairValue(int whole, int fraction, int zeros) {
  // Only a positive fraction has a logarithm to count its digits by. With whole 95, fraction 25
  // and zeros 1, digits is 2 and the result is 95 + 25 / 1000 = 95.025; with zeros 0 it is 95.25.
  if (fraction <= 0) return whole;
  const int digits = int(std::floor(std::log10(double(fraction)))) + 1;
  return whole + fraction / std::pow(10.0, digits + std::max(zeros, 0));
}

HallRow rowFrom(const DatabaseStatement& q) {
  HallRow row;
  row.player = q.value(0).toString();
  row.game = q.value(1).toString();
  row.startCash = q.value(2).toInt();
  row.endCash = q.value(3).toInt();
  row.reason = q.value(4).toInt();
  // AppendHallRow writes the date as ISO text. Text in another form gives an invalid QDate here,
  // not an error.
  row.date = QDate::fromString(q.value(5).toString(), Qt::ISODate);
  row.spinTotal = q.value(6).toLongLong();
  row.reelChange = q.value(7).toInt();
  row.symbolChange = q.value(8).toInt();
  row.generalChange = q.value(9).toInt();
  row.statsResets = q.value(10).toInt();
  row.gameReplays = q.value(11).toInt();
  row.svog = q.value(12).toDouble();
  row.vog = q.value(13).toDouble();
  row.monteCarlo = q.value(14).toInt();
  return row;
}

std::optional<qint64> rowNumberAt(DatabaseConnection& db, const char* sql) {
  DatabaseStatement q(db, QLatin1String(sql));
  // min() and max() over an empty table still yield one row, holding NULL, so the null test is
  // what detects an empty table. A failed query also gives nullopt, and the reader then falls back
  // to OFFSET.
  if (q.step() != DatabaseStatement::Row || q.value(0).isNull()) return std::nullopt;
  return q.value(0).toLongLong();
}

// The row number of row `first` when the row numbers run from the first to
// the last without a gap (two look-ups in the row-number order, never a walk).
std::optional<qint64> gaplessRowNumber(DatabaseConnection& db, int first, int tableRows) {
  const auto lowest = rowNumberAt(db, "SELECT min(RowNumber) FROM Hall");
  const auto highest = rowNumberAt(db, "SELECT max(RowNumber) FROM Hall");
  // With distinct row numbers, a span equal to the row count leaves no room for a gap. Numbers 5
  // to 104 in 100 rows pass, and `first` 20 becomes row number 25; one row deleted from the middle
  // leaves 99 rows, and the test fails. tableRows must therefore be the current count.
  if (!lowest || !highest || *highest - *lowest + 1 != tableRows) return std::nullopt;
  return *lowest + first;
}

}  // namespace

double StoredExpectedReturn(const SettingsArray& s) {
  const bool moneyBack = s[slot::moneyBackSpins] > 0;
  const double value =
      moneyBack ? pairValue(s[slot::moneyBackReturnWhole], s[slot::moneyBackReturnFraction],
                            s[slot::moneyBackReturnFractionZeros])
                : pairValue(s[slot::returnWhole], s[slot::returnFraction], s[slot::returnFractionZeros]);
  return double(float(value));
}

HallRow MakeHallRow(SettingsArray& s, const StringsArray& strings, const HallRowInputs& in) {
  if (s[slot::sameSeedRestarts] < 0) s[slot::sameSeedRestarts] = 0;
  // A due sampled return is kept negative; the row counts its spins. The most
  // negative int has no positive twin, so it becomes the largest.
  int& spins = s[slot::monteCarloSpins];
  if (spins < 0) spins = spins == INT32_MIN ? INT32_MAX : -spins;
  HallRow row;
  row.player = strings[slot::playerName];
  row.game = strings[slot::gameTitle];
  row.startCash = in.startCash;
  row.endCash = s[slot::savedCash];
  row.reason = reasonOf(s, in.writer);
  row.date = in.today;
  // Widening the first term makes the whole sum 64-bit, since the additions run from left to
  // right.
  row.spinTotal = qint64(s[slot::freeGamesPlayed]) + s[slot::freeSpinsPlayed] + s[slot::paidSpinsPlayed];
  row.reelChange = s[slot::reelChangeCount];
  row.symbolChange = s[slot::symbolChangeCount];
  row.generalChange = s[slot::generalChangeCount];
  row.statsResets = s[slot::statsResetCount];
  row.gameReplays = s[slot::sameSeedRestarts];
  row.svog = realisedReturn(s);
  const bool na = in.writer == HallWriter::GameTypePanel && in.returnShownAsNA;
  // Only the GameTypePanel writer can store 0 for "N/A"; ReelPictures ignores returnShownAsNA. An
  // altered return of 95.5 is stored as -95.5, so the sign carries the flag without a column of
  // its own.
  row.vog = na ? 0.0 : StoredExpectedReturn(s) * (in.returnAlteredFlag == 1 ? -1 : 1);
  row.monteCarlo = s[slot::monteCarloSpins];
  return row;
}

AppError AppendHallRow(DatabaseConnection& db, const HallRow& row, qint64* rowNumber) {
  DatabaseTransaction transaction(db);
  // Each failure below returns before commit(), so a row whose number could not be read back is
  // not kept either.
  if (transaction.error().pending()) return transaction.error();
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Hall (%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                                   .arg(QLatin1String(kColumns)));
  const QVariant values[] = {row.player,       row.game,          row.startCash,   row.endCash,
                             row.reason,       row.date.toString(Qt::ISODate), row.spinTotal,
                             row.reelChange,   row.symbolChange,  row.generalChange,
                             row.statsResets,  row.gameReplays,   row.svog,        row.vog,
                             row.monteCarlo};
  // SQL parameters count from 1, the array from 0.
  for (int i = 0; i < 15; ++i) insert.bind(i + 1, values[i]);
  if (!insert.run()) return insert.error();
  if (rowNumber) {
    DatabaseStatement last(db, QStringLiteral("SELECT last_insert_rowid()"));
    if (last.step() != DatabaseStatement::Row) return last.error();
    *rowNumber = last.value(0).toLongLong();
  }
  return transaction.commit();
}

AppError RemoveHallRow(DatabaseConnection& db, qint64 rowNumber) {
  DatabaseStatement remove(db, QStringLiteral("DELETE FROM Hall WHERE RowNumber = ?"));
  remove.bind(1, rowNumber);
  return remove.run() ? AppError{} : remove.error();
}

AppError CountHallRows(DatabaseConnection& db, int& count) {
  DatabaseStatement q(db, QStringLiteral("SELECT COUNT(*) FROM Hall"));
  // COUNT(*) yields a row even for an empty table, so a step with neither row nor error is
  // reported as a database that is not open. `count` is left unchanged on failure.
  if (q.step() != DatabaseStatement::Row) return q.ok() ? db.notOpenError() : q.error();
  count = q.value(0).toInt();
  return {};
}

AppError ReadHallRows(DatabaseConnection& db, int first, int count, std::vector<HallRow>& rows, int tableRows) {
  rows.clear();
  first = std::max(first, 0);
  // Without a positive tableRows the gap test is skipped and the rows are reached by OFFSET.
  const std::optional<qint64> key = tableRows > 0 ? gaplessRowNumber(db, first, tableRows) : std::nullopt;
  DatabaseStatement q(db, QStringLiteral("SELECT %1 FROM Hall WHERE RowNumber >= ?3 ORDER BY RowNumber LIMIT ?1 OFFSET ?2")
                              .arg(QLatin1String(kColumns)));
  // SQLite takes a negative LIMIT as no limit, so a negative count is raised to 0 and reads
  // nothing.
  q.bind(1, std::max(count, 0));
  // The two ways to reach `first` exclude each other. With a key the query starts at that row
  // number and skips nothing; without one the smallest 64-bit number lets every row through and
  // OFFSET does the skipping. Applying both would skip `first` rows twice.
  q.bind(2, key ? 0 : first);
  q.bind(3, key.value_or(std::numeric_limits<qint64>::min()));
  for (;;) {
    const auto step = q.step();
    if (step == DatabaseStatement::Done) return {};
    // The rows read before the failure stay in `rows`, so the caller must look at the error before
    // using them.
    if (step == DatabaseStatement::Failed) return q.error();
    rows.push_back(rowFrom(q));
  }
}

void SeedMissingHallOfFame(const QString& hallOfFameFile, const QString& profileDirectory) {
  const QFileInfo file(hallOfFameFile);
  if (file.exists() || file.fileName() != kHallFile) return;
  const QString directory = QDir::cleanPath(file.absolutePath());
  for (const QString& place : {userDataDirectory(), profileDirectory}) {
    // Both sides are made absolute and cleaned before they are compared, so a trailing slash or a
    // relative path does not hide a match.
    if (place.isEmpty() || directory != QDir::cleanPath(QFileInfo(place).absoluteFilePath())) continue;
    // A profile directory that is gone is not made again for its Hall of Fame.
    if (place == profileDirectory && !QFileInfo(directory).isDir()) return;
    seedProgramFile(kHallFile, directory);
    return;
  }
}

HallArchiveResult ArchiveHallRow(const HallRow& row, AppError* writeError) {
  // Seeding has to come before the open, which would otherwise find no file on first use.
  SeedMissingHallOfFame(hallOfFameDatabasePath(), storeState().dataDirPrefix);
  QString& path = storeState().databasePath;
  path.clear();  // empty: the open takes the Hall of Fame of hallOfFameDirectory
  if (!OpenGameDatabase(path, hallOfFameMode)) {
    releaseDatabaseSession();
    return HallArchiveResult::NotOpened;
  }
  currentDatabase() = openedDatabase();
  // The path is copied while the session is still open, because the undo after a failed compaction
  // has to open the same file again.
  const QString file = currentDatabase()->path();
  qint64 rowNumber = 0;
  const AppError error = AppendHallRow(*currentDatabase(), row, &rowNumber);
  // The session is released and the file closed whether or not the append succeeded; the error is
  // looked at only afterwards, so a failed write does not leave the file open.
  releaseDatabaseSession();
  CloseGameDatabase(path);
  if (error.pending()) {
    if (writeError) *writeError = error;
    return HallArchiveResult::NotWritten;
  }
  if (CompactGameDatabase(hallOfFameMode)) return HallArchiveResult::Archived;
  // A failed compaction leaves the file whole, with the row: take it out, so
  // that the game can stay as it was and a second try writes it once.
  DatabaseConnection db;
  // The row number from the append picks out exactly this row, even if another row holds the same
  // values.
  if (!db.openExclusive(file, databasePassword()).pending()) RemoveHallRow(db, rowNumber);
  return HallArchiveResult::NotCompacted;
}

}  // namespace tavlero
