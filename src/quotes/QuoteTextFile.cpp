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

enum class QuoteFileEncoding { Utf8, Utf16, Windows1252, NotText };

struct DecodedText {
  QString text;
  QuoteFileEncoding encoding;
};

QString decodeWith(QStringDecoder::Encoding encoding, const QByteArray& bytes) {
  // Bytes the encoding cannot read become U+FFFD, which no quote may hold.
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
  return decoder(bytes);
}

DecodedText decode(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return {decodeWith(QStringDecoder::Utf8, bytes.mid(3)), QuoteFileEncoding::Utf8};
  if (bytes.startsWith("\xFF\xFE")) return {decodeWith(QStringDecoder::Utf16LE, bytes.mid(2)), QuoteFileEncoding::Utf16};
  if (bytes.startsWith("\xFE\xFF")) return {decodeWith(QStringDecoder::Utf16BE, bytes.mid(2)), QuoteFileEncoding::Utf16};
  // Without a mark, a NUL byte means UTF-16 or binary data: neither is guessed.
  if (bytes.contains('\0')) return {{}, QuoteFileEncoding::NotText};
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return {text, QuoteFileEncoding::Utf8};
  return {fromWindows1252(bytes), QuoteFileEncoding::Windows1252};
}

// Text holds no NUL and few control characters: random bytes read as
// Windows-1252 hold about one in seven, a text file next to none.
bool looksLikeText(const QString& text) {
  qsizetype controls = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == 0) return false;
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f') continue;
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFD) ++controls;
  }
  return controls * 10 <= text.size();
}

DecodedText decodeText(const QByteArray& bytes) {
  DecodedText decoded = decode(bytes);
  if (decoded.encoding != QuoteFileEncoding::NotText && !looksLikeText(decoded.text))
    decoded = {{}, QuoteFileEncoding::NotText};
  return decoded;
}

QStringList splitLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  QStringList lines = text.split(u'\n');
  // A final line break ends the last line; it does not start another.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

QStringList decodeQuoteLines(const QByteArray& bytes) {
  const DecodedText decoded = decodeText(bytes);
  if (decoded.encoding == QuoteFileEncoding::NotText) return {};
  return splitLines(decoded.text);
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
