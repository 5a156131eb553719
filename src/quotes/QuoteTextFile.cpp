#include "quotes/QuoteTextFile.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseErrors.h"
#include "quotes/QuotesTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <array>

namespace tavlero::quotes {
namespace {

// The character of each Windows-1252 code 0x80..0x9F (U+FFFD where the code
// page has none), taken from the program's own character table.
const std::array<char16_t, 32>& highCodePage() {
  static const std::array<char16_t, 32> table = [] {
    std::array<char16_t, 32> t;
    t.fill(u'\uFFFD');
    for (char16_t u = 0x100; u < 0x2200; ++u) {
      const int code = ansiCode(QChar(u));
      if (code >= 0x80 && code < 0xA0) t[static_cast<std::size_t>(code - 0x80)] = u;
    }
    return t;
  }();
  return table;
}

QString fromWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    text += (b >= 0x80 && b < 0xA0) ? QChar(highCodePage()[b - 0x80]) : QChar(b);
  }
  return text;
}

// Quotes hold the printable characters of Windows-1252, whatever the file's
// encoding: what the program's fonts and older quote files can carry.
bool printableInCodePage(const QString& line) {
  for (QChar c : line) {
    const int code = ansiCode(c);
    if (code < 32 || code == 127) return false;
  }
  return true;
}

QString decode(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  return utf8.hasError() ? fromWindows1252(bytes) : text;
}

}  // namespace

QStringList decodeQuoteLines(const QByteArray& bytes) {
  QString text = decode(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  QStringList lines = text.split(u'\n');
  // A final line break ends the last line; it does not start another.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QuoteTextFile SelectImportedQuotes(const QStringList& lines) {
  QuoteTextFile result;
  QSet<QString> seen;
  for (const QString& raw : lines) {
    if (raw.isEmpty()) continue;
    if (result.quotes.size() >= kQuoteCountLimit) {
      result.truncated = true;
      break;
    }
    QString line = raw;
    if (line.size() > kQuoteTextLimit) {
      line.truncate(kQuoteTextLimit);
      // Half a surrogate pair is no character.
      if (line.back().isHighSurrogate()) line.chop(1);
      ++result.cutLines;
    }
    line.replace(u'\t', u' ');
    if (!printableInCodePage(line)) {
      ++result.refusedLines;
      continue;
    }
    if (seen.contains(line)) {
      ++result.duplicateLines;
      continue;
    }
    seen.insert(line);
    result.quotes.append(line);
  }
  return result;
}

bool ReadQuoteTextFile(const QString& path, QuoteTextFile& result, AppError& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = databaseError(kDbFileAccessFailed, QStringLiteral("Cannot read %1: %2")
                                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
  }
  // A quote file of the largest library is a few megabytes; more is not one.
  constexpr qint64 kMostBytes = 64LL * 1024 * 1024;
  if (file.size() > kMostBytes) {
    error = databaseError(kDbFileAccessFailed,
                          QStringLiteral("Cannot read %1: the file is too large").arg(QDir::toNativeSeparators(path)));
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = databaseError(kDbFileAccessFailed, QStringLiteral("Cannot read %1: %2")
                                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
  }
  result = SelectImportedQuotes(decodeQuoteLines(bytes));
  return true;
}

}  // namespace tavlero::quotes
