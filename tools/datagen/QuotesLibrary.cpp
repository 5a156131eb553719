/*
 * Builds the quote database, replaces the stored copy when its content differs, and checks a
 * stored copy against what it should hold. libraryRows is the one source of content: writing turns
 * it into a database in a scratch directory and reads that back, while checking compares it
 * directly from memory. Both routes end in sameRows, which goes by position, so the order of the
 * rows is part of the content. The numbered thumbnails drawn here supply the pictures for the
 * first quotes.
 */
#include "QuotesLibrary.h"

#include "QuoteDrawing.h"
#include "QuoteSounds.h"
#include "QuoteTexts.h"
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseStatement.h"
#include "quotes/QuoteState.h"
#include "quotes/QuotesTable.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace tavlero::datagen {
namespace {

const char kLibraryName[] = "Quotes.kvx";
// Quotes after the thumbnail owners that share a thumbnail.
constexpr int kSharers = 2 * kShippedThumbnails;

// A thumbnail of 0 means the quote has none. The picture is filled just for the quote that owns
// the thumbnail; a sharer carries the number with empty bytes.
struct LibraryRow {
  QString text;
  int thumbnail = 0;
  QByteArray picture;
};

QByteArray bitmapBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return bytes;
}

// The rows in record order: the help quote, then the program's quotes.
std::vector<LibraryRow> libraryRows() {
  std::vector<LibraryRow> rows{{quotes::kHelpQuote, 0, {}}};
  const QStringList texts = shippedQuoteTexts();
  for (int i = 0; i < texts.size(); ++i) {
    LibraryRow row{texts[i], 0, {}};
    if (i < kShippedThumbnails) {
      row.thumbnail = i + 1;
      row.picture = bitmapBytes(quoteThumbnail(row.thumbnail));
    } else if (i < kShippedThumbnails + kSharers) {
      // 7 and 60 share no factor, so the 120 sharers spread evenly, two to each thumbnail. Text 60
      // gets 420 % 60 + 1 = 1 and text 61 gets 8. Texts from 180 on keep 0.
      row.thumbnail = (i * 7) % kShippedThumbnails + 1;
    }
    rows.push_back(row);
  }
  return rows;
}

// The first error is kept and the later steps are skipped, so the caller learns the original
// cause. A failed build removes its file rather than leaving a partial one.
AppError makeLibrary(const QString& path) {
  AppError error = createDatabaseFile(path);
  if (error.pending()) return error;
  DatabaseConnection db;
  error = db.openExclusive(path, databasePassword());
  if (!error.pending()) error = quotes::QuotesTable::createSchema(db);
  if (!error.pending()) error = db.execute("BEGIN");
  // The statement names the Quotez table, so it is set up after createSchema. It serves all rows,
  // with a reset after each run.
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO Quotez (Quotestr, Bmpindex, Bmpfile) VALUES (?1, ?2, ?3)"));
  for (const LibraryRow& row : libraryRows()) {
    if (error.pending()) break;
    insert.bind(1, row.text);
    insert.bind(2, row.thumbnail);
    insert.bind(3, row.picture.isEmpty() ? QVariant() : QVariant(row.picture));
    if (!insert.run()) error = insert.error();
    insert.reset();
  }
  if (!error.pending()) error = db.execute("COMMIT");
  db.close();
  if (error.pending()) QFile::remove(path);
  return error;
}

std::vector<LibraryRow> readRows(const QString& path) {
  std::vector<LibraryRow> rows;
  DatabaseConnection db;
  if (!QFile::exists(path) || db.openExclusive(path, databasePassword()).pending()) return rows;
  // Ordering by id restores the insertion order that sameRows depends on.
  DatabaseStatement select(db, QStringLiteral("SELECT Quotestr, Bmpindex, Bmpfile FROM Quotez ORDER BY id"));
  while (select.step() == DatabaseStatement::Row)
    rows.push_back({select.value(0).toString(), select.value(1).toInt(), select.value(2).toByteArray()});
  return rows;
}

// Pictures are equal when they decode to the same size and every channel is
// within a step or two (the antialiasing of another build may round apart).
bool samePicture(const QByteArray& a, const QByteArray& b) {
  // Besides saving the decoding, this accepts two empty pictures, which would otherwise fail the
  // null test below.
  if (a == b) return true;
  const QImage x = QImage::fromData(a).convertToFormat(QImage::Format_RGB32);
  const QImage y = QImage::fromData(b).convertToFormat(QImage::Format_RGB32);
  if (x.isNull() || x.size() != y.size()) return false;
  for (int row = 0; row < x.height(); ++row)
    for (int column = 0; column < x.width(); ++column) {
      const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
      // A channel of 100 matches 102 but not 103.
      if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2 || std::abs(qBlue(p) - qBlue(q)) > 2)
        return false;
    }
  return true;
}

bool sameRows(const std::vector<LibraryRow>& a, const std::vector<LibraryRow>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The picture test comes last because it may decode two images, while the others are cheap.
    if (a[i].text != b[i].text || a[i].thumbnail != b[i].thumbnail || !samePicture(a[i].picture, b[i].picture))
      return false;
  }
  return true;
}

}  // namespace

QImage quoteThumbnail(int n) {
  switch (n) {
    case 25: return facePicture(0);
    case 29: return facePicture(1);
    case 54: return objectPicture(0);
    case 55: return facePicture(2);
    case 56: return objectPicture(1);
    case 57: return objectPicture(2);
    case 58: return objectPicture(3);
    case 59: return objectPicture(4);
    case 60: return objectPicture(5);
    // Numbers 41 to 53 become drinks 0 to 12. The rest, such as 1 or 40, fall through to the
    // scenes.
    default: return n >= 41 && n <= 53 ? drinkPicture(n - 41) : nonsenseScene(n);
  }
}

void appendQuoteFiles(std::vector<NamedFile>& files) {
  for (NamedFile& sound : quoteSounds()) files.push_back(std::move(sound));
}

int writeQuotesLibrary(const QString& directory) {
  QTemporaryDir scratch;
  const QString made = scratch.path() + QLatin1Char('/') + QLatin1String(kLibraryName);
  const AppError error = makeLibrary(made);
  if (error.pending()) {
    std::fprintf(stderr, "cannot make %s: %s (%d)\n", kLibraryName, qPrintable(error.description), error.number);
    return 1;
  }
  const QString target = directory + QLatin1Char('/') + QLatin1String(kLibraryName);
  // A missing or unopenable target reads as no rows, and so counts as different from the library
  // just made.
  if (sameRows(readRows(made), readRows(target))) return 0;
  // The old file stays until the new one is complete beside it.
  const QString fresh = target + QStringLiteral(".new");
  // QFile::copy refuses to overwrite, so a leftover from an interrupted run would block the copy.
  QFile::remove(fresh);
  // On POSIX systems std::rename replaces an existing target in one step, whereas QFile::rename
  // would refuse.
  if (!QFile::copy(made, fresh) || std::rename(QFile::encodeName(fresh), QFile::encodeName(target)) != 0) {
    QFile::remove(fresh);
    std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
    return 1;
  }
  std::printf("wrote %s\n", kLibraryName);
  return 0;
}

int checkQuotesLibrary(const QString& directory) {
  const std::vector<LibraryRow> stored = readRows(directory + QLatin1Char('/') + QLatin1String(kLibraryName));
  std::vector<LibraryRow> expected = libraryRows();
  if (!stored.empty() && sameRows(stored, expected)) return 0;
  std::printf("differs: %s\n", kLibraryName);
  return 1;
}

}  // namespace tavlero::datagen
