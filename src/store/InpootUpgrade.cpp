#include "store/InpootUpgrade.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseInpootTable.h"
#include "platform/DatabaseStatement.h"
#include "platform/DatabaseTransaction.h"
#include "store/DatabaseAccess.h"
#include "store/GameRecords.h"
#include "store/InpootLayout.h"
#include "store/SettingSlots.h"

#include <QStringList>
#include <vector>

namespace tavlero {
namespace {

using namespace inpoot;

AppError noCurrentRecord() { return databaseError(kDbNoCurrentRecord, QStringLiteral("No current record.")); }

AppError firstLorngIsEmpty(DatabaseConnection& db, bool& empty) {
  DatabaseColumnReader reader = inpootColumnReader(db, kLorng);
  if (!reader.ok()) return reader.error();
  if (reader.atEnd()) return noCurrentRecord();
  empty = reader.value().isNull();
  return {};
}

// Reads `count` integers of Lorng (or texts of Streeng) from row `first` on.
AppError readIntegers(DatabaseConnection& db, int first, int count, std::vector<int>& values) {
  DatabaseColumnReader reader = inpootColumnReader(db, kLorng);
  reader.move(first - 1);
  values.assign(count, 0);
  for (int& value : values) reader.readInteger(value);
  return reader.error();
}

AppError readTexts(DatabaseConnection& db, int first, int count, QStringList& texts) {
  DatabaseColumnReader reader = inpootColumnReader(db, kStreeng);
  reader.move(first - 1);
  for (int i = 0; i < count && reader.ok(); ++i) {
    QString text;
    if (reader.readText(text)) texts << text;
  }
  return reader.error();
}

AppError writeIntegersFromFirstRow(DatabaseConnection& db, const std::vector<int>& values) {
  DatabaseColumnWriter writer = inpootColumnWriter(db, kLorng);
  for (int value : values) writer.writeInteger(value);
  return writer.error();
}

AppError writeTextsFromFirstRow(DatabaseConnection& db, const QStringList& texts) {
  DatabaseColumnWriter writer = inpootColumnWriter(db, kStreeng);
  for (const QString& text : texts) writer.writeText(text);
  return writer.error();
}

// Deletes `count` rows in table order after the first `kept` rows.
AppError deleteRowsAfter(DatabaseConnection& db, int kept, int count) {
  DatabaseStatement remove(db, QStringLiteral("DELETE FROM Inpoot WHERE RowNumber IN "
                                              "(SELECT RowNumber FROM Inpoot ORDER BY RowNumber LIMIT ?1 OFFSET ?2)"));
  remove.bind(1, count);
  remove.bind(2, kept);
  if (!remove.run()) return remove.error();
  return remove.changes() == count ? AppError{} : noCurrentRecord();
}

// The single-column layout (flags, then integers, then texts in successive
// rows, its first Lorng empty) becomes the layout of versions 1 and 2: the
// integers from the first row of Lorng on, the texts beside them in Streeng.
AppError convertSingleColumnLayout(DatabaseConnection& db) {
  std::vector<int> integers;
  QStringList texts;
  AppError error = readIntegers(db, old::kSingleColumnFlags + 1, old::kSingleColumnIntegers, integers);
  if (!error.pending())
    error = readTexts(db, old::kSingleColumnFlags + old::kSingleColumnIntegers + 1, old::kSingleColumnTexts, texts);
  if (!error.pending()) error = writeIntegersFromFirstRow(db, integers);
  if (!error.pending())
    error = deleteRowsAfter(db, old::kSingleColumnIntegers, old::kSingleColumnRows - old::kSingleColumnIntegers);
  if (!error.pending()) error = writeTextsFromFirstRow(db, texts);
  return error;
}

AppError countRows(DatabaseConnection& db, int& rows) {
  DatabaseStatement count(db, QStringLiteral("SELECT count(*) FROM Inpoot"));
  if (count.step() != DatabaseStatement::Row) return count.error();
  rows = count.value(0).toInt();
  return {};
}

// The rows a layout has: a file whose rows fit no layout of the version it
// claims is damaged (rows lost or added, or a damaged version cell), and
// converting it would only scramble it. The message names `file`.
AppError checkRowCount(DatabaseConnection& db, const QString& file, bool singleColumn, int version) {
  int rows = 0;
  AppError error = countRows(db, rows);
  if (error.pending()) return error;
  const bool fits = singleColumn ? rows >= old::kSingleColumnRows
                    : version < 3 ? rows == old::kVersion2Rows
                    : version < kCurrentLayoutVersion ? rows >= kLorngRows
                                                      : true;
  if (fits) return {};
  const QString layout = singleColumn ? QStringLiteral("the single-column layout")
                                      : QStringLiteral("layout version %1").arg(version);
  return databaseError(kDbDamaged, QStringLiteral("The database '%1' is damaged: its table Inpoot has %2 rows, "
                                                  "which %3 cannot have.")
                                       .arg(file).arg(rows).arg(layout));
}

// The layout version the file claims, stored in its own row of Lorng.
AppError readLayoutVersion(DatabaseConnection& db, int& version) {
  std::vector<int> value;
  AppError error = readIntegers(db, kLayoutVersionRow, 1, value);
  if (!error.pending()) version = value[0];
  return error;
}

// Version 2 to 3: five more saved default settings (at 0), and 100 text rows
// more: game strings 51..100 and saved default strings 51..100, all empty.
AppError widenVersion2Layout(DatabaseConnection& db) {
  AppError error;
  for (int i = 0; i < kLorngRows - old::kVersion2Rows && !error.pending(); ++i)
    error = appendInpootRow(db, QVariant(), 0, QVariant());
  QStringList oldTexts;
  if (!error.pending()) error = readTexts(db, 1, old::kVersion2Texts, oldTexts);
  if (error.pending()) return error;
  const QStringList empty(old::kVersion2Texts / 2, QString());
  const QStringList texts = oldTexts.mid(0, 50) + empty + oldTexts.mid(50, 50) + empty;
  return writeTextsFromFirstRow(db, texts);
}

// Version 3 to 4: the random quote order (setting 195) moves out of the row of
// setting 185, the MIDI device, which keeps its value.
AppError moveRandomQuoteOrder(DatabaseConnection& db) {
  std::vector<int> value;
  AppError error = readIntegers(db, settingRow(slot::midiDevice), 1, value);
  if (error.pending()) return error;
  game().gameSettings[slot::randomQuoteOrder] = value[0];
  DatabaseColumnWriter writer = inpootColumnWriter(db, kLorng);
  if (writer.moveTo(settingRow(slot::randomQuoteOrder))) writer.writeInteger(value[0]);
  return writer.error();
}

// Version 4 to 5: the settings new in version 5 get their defaults (the
// feature bonus on every line, background tracks in random order), and the
// file is marked as the current layout.
AppError storeVersion5Defaults(DatabaseConnection& db) {
  DatabaseColumnWriter writer = inpootColumnWriter(db, kLorng);
  if (writer.moveTo(settingRow(slot::featureBonusOnOriginLine))) writer.writeInteger(0);
  if (writer.moveTo(settingRow(slot::backgroundMidiOrder))) writer.writeInteger(-1);
  if (writer.moveTo(kLayoutVersionRow)) writer.writeInteger(kCurrentLayoutVersion);
  return writer.error();
}

// A file of an older layout is brought up to the current one version by
// version: the single-column layout first becomes version 2's, whose row count
// is then checked against the version the file claims, and each conversion
// after it runs for files older than the version it leads to.
// One transaction, so an interrupted conversion (a single-column file has its
// text rows deleted before they are written back) never leaves a mixed file.
AppError upgrade(DatabaseConnection& db, const QString& file) {
  DatabaseTransaction transaction(db);
  AppError error = transaction.error();
  bool singleColumn = false;
  if (!error.pending()) error = firstLorngIsEmpty(db, singleColumn);
  if (!error.pending() && singleColumn) error = checkRowCount(db, file, true, 0);
  if (!error.pending() && singleColumn) error = convertSingleColumnLayout(db);
  int version = 0;
  if (!error.pending()) error = readLayoutVersion(db, version);
  if (!error.pending()) error = checkRowCount(db, file, false, version);
  if (error.pending()) return error;
  game().gameSettings[slot::dataFormatVersion] = version;
  if (version < 3) error = widenVersion2Layout(db);
  if (!error.pending() && version < 4) error = moveRandomQuoteOrder(db);
  if (!error.pending() && version <= 4) error = storeVersion5Defaults(db);
  if (!error.pending()) error = transaction.commit();
  return error;
}

}  // namespace

AppError IsCurrentInpootLayout(DatabaseConnection& db, bool& current) {
  current = false;
  bool singleColumn = false;
  AppError error = firstLorngIsEmpty(db, singleColumn);
  if (error.pending() || singleColumn) return error;
  int version = 0;
  error = readLayoutVersion(db, version);
  current = !error.pending() && version >= kCurrentLayoutVersion;
  return error;
}

bool UpgradeInpootLayout(DatabaseConnection& db, const QString& file) {
  AppError error = db.isOpen() ? upgrade(db, file.isEmpty() ? db.path() : file) : db.notOpenError();
  if (!error.pending()) return true;
  ShowErrorMessage(error);
  return false;
}

void UpgradeInpootLayout() {
  const std::shared_ptr<DatabaseConnection> db = currentDatabase() ? currentDatabase() : openedDatabase();
  if (db) {
    UpgradeInpootLayout(*db);
    return;
  }
  DatabaseConnection none;
  UpgradeInpootLayout(none);
}

}  // namespace tavlero
