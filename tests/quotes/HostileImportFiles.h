#pragma once
// Files that the quote import once read without end or at great cost: a pipe,
// links to endless devices, and text files at the size limit made of line
// breaks or of one short line again and again. The tests and the import
// benchmark make them alike.

#include "quotes/QuoteImport.h"
#include "quotes/QuoteTextFile.h"
#include "quotes/QuotesTable.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tavlero::quotes::test {

// `pattern` repeated (the last copy cut) to `size` bytes.
inline QByteArray repeatedTo(const QByteArray& pattern, qint64 size) {
  QByteArray bytes;
  bytes.reserve(size);
  while (bytes.size() + pattern.size() <= size) bytes += pattern;
  bytes += pattern.left(size - bytes.size());
  return bytes;
}

inline bool writeBytesTo(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline bool linkTo(const char* target, const QString& path) {
  return ::symlink(target, QFile::encodeName(path).constData()) == 0;
}

// Distinct lines of 172 characters up to the size limit: far more quotes than
// a library holds.
inline QByteArray longNumberedLines() {
  QByteArray bytes;
  bytes.reserve(kQuoteFileByteLimit);
  for (int i = 0;; ++i) {
    QByteArray line = QByteArray::number(i) + ' ';
    line += QByteArray(kQuoteTextLimit - line.size(), 'q') + "\r\n";
    if (bytes.size() + line.size() > kQuoteFileByteLimit) break;
    bytes += line;
  }
  return bytes;
}

struct HostileImportFile {
  const char* name;
  bool (*make)(const QString& path);
  QuoteImportOutcome outcome;
  int quotes;            // in the library afterwards, when imported
  const char* refusal;   // the end of the error shown, when failed
};

// The error boxes name the file and say why it was not read.
constexpr const char* kNotPlain = "it is not a plain file";
constexpr const char* kTooLarge = "the file is too large";

inline bool atTheLimit(const QString& path, const QByteArray& pattern) {
  return writeBytesTo(path, repeatedTo(pattern, kQuoteFileByteLimit));
}

inline const std::vector<HostileImportFile>& hostileImportFiles() {
  static const std::vector<HostileImportFile> files = {
      // Opening a pipe for reading waits for a writer.
      {"Pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
       QuoteImportOutcome::Failed, 0, kNotPlain},
      {"LinkToDevZero", [](const QString& p) { return linkTo("/dev/zero", p); }, QuoteImportOutcome::Failed, 0,
       kNotPlain},
      {"LinkToDevUrandom", [](const QString& p) { return linkTo("/dev/urandom", p); }, QuoteImportOutcome::Failed, 0,
       kNotPlain},
      {"Folder", [](const QString& p) { return ::mkdir(QFile::encodeName(p).constData(), 0700) == 0; },
       QuoteImportOutcome::Failed, 0, kNotPlain},
      {"OneByteOverTheLimit",
       [](const QString& p) { return writeBytesTo(p, repeatedTo("a\n", kQuoteFileByteLimit + 1)); },
       QuoteImportOutcome::Failed, 0, kTooLarge},
      {"OnlyLineFeeds", [](const QString& p) { return atTheLimit(p, "\n"); }, QuoteImportOutcome::NoQuote, 0, ""},
      {"OnlyCarriageReturns", [](const QString& p) { return atTheLimit(p, "\r"); }, QuoteImportOutcome::NoQuote, 0,
       ""},
      {"CrLfPairs", [](const QString& p) { return atTheLimit(p, "\r\n"); }, QuoteImportOutcome::NoQuote, 0, ""},
      {"BlankLines", [](const QString& p) { return atTheLimit(p, "  \t \r\n"); }, QuoteImportOutcome::NoQuote, 0,
       ""},
      {"ALines", [](const QString& p) { return atTheLimit(p, "a\n"); }, QuoteImportOutcome::Imported, 1, ""},
      {"TwoAlternatingLines", [](const QString& p) { return atTheLimit(p, "a\nb\n"); }, QuoteImportOutcome::Imported,
       2, ""},
      // A link to a plain file is read as the file.
      {"LinkToAPlainFile",
       [](const QString& p) { return writeBytesTo(p + ".real", "One\nTwo\n") && linkTo(QFile::encodeName(p + ".real").constData(), p); },
       QuoteImportOutcome::Imported, 2, ""},
      {"OneLongLine", [](const QString& p) { return atTheLimit(p, "Long "); }, QuoteImportOutcome::Imported, 1, ""},
      {"LongLinesPastTheLargestLibrary", [](const QString& p) { return writeBytesTo(p, longNumberedLines()); },
       QuoteImportOutcome::Imported, kQuoteCountLimit, ""},
  };
  return files;
}

}  // namespace tavlero::quotes::test
