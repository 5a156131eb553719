#include "quotes/QuoteTextFile.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseErrors.h"
#include "platform/PlainFileRead.h"
#include "quotes/QuoteTextDecoder.h"
#include "quotes/QuoteTextLines.h"
#include "quotes/QuotesTable.h"

#include <QDir>
#include <QSet>
#include <array>
#include <vector>

namespace tavlero::quotes {
namespace {

// What a line becomes, so that the same line again costs no decoding.
enum class LineFate { Blank, Refused, Kept };

// Turns the tabs of a line into blanks and tells what it becomes. Quotes hold
// the printable characters of Windows-1252, whatever the file's encoding:
// what the program's fonts and older quote files can carry. A line of blanks
// says nothing.
LineFate judgeLine(QChar* text, qsizetype size) {
  bool blank = true;
  bool printable = true;
  for (QChar* c = text; c != text + size; ++c) {
    if (*c == u'\t') *c = u' ';
    if (*c == u' ') continue;
    blank = false;
    const int code = ansiCode(*c);
    if (code < 32 || code == 127) printable = false;
  }
  return blank ? LineFate::Blank : printable ? LineFate::Kept : LineFate::Refused;
}

// Bytes enough for one more character than a quote holds, in any encoding:
// the rest of a long line is cut away unread.
qsizetype quoteBytes(QuoteEncoding encoding) {
  const qsizetype units = kQuoteTextLimit + 2;
  if (encoding == QuoteEncoding::Utf8) return units * 3;
  return twoByteUnits(encoding) ? units * 2 : units;
}

// Lines met lately, by their first bytes (all that a quote is made of): a
// line met again is not decoded again, and when it was a quote it is a
// duplicate now.
class RecentLines {
 public:
  struct Line {
    QByteArrayView start;
    LineFate fate = LineFate::Blank;
    bool cut = false;
  };
  const Line* find(QByteArrayView start) const {
    const Line& line = lines_[slot(start)];
    return line.start.data() != nullptr && line.start == start ? &line : nullptr;
  }
  void remember(const Line& line) { lines_[slot(line.start)] = line; }

 private:
  // The size and the bytes at both ends say enough to spread lines.
  static std::size_t slot(QByteArrayView start) {
    std::size_t hash = static_cast<std::size_t>(start.size());
    const qsizetype ends = std::min<qsizetype>(start.size(), 8);
    for (qsizetype i = 0; i < ends; ++i)
      hash = (hash ^ static_cast<unsigned char>(start[i])) * 1099511628211u ^
             static_cast<unsigned char>(start[start.size() - 1 - i]);
    return hash % kSlots;
  }
  static constexpr std::size_t kSlots = 256;
  std::array<Line, kSlots> lines_{};
};

QuoteTextFile selectQuotes(const QuoteText& text) {
  QuoteTextFile result;
  QSet<QString> seen;
  QuoteTextDecoder decoder(text.encoding);
  const qsizetype mostBytes = quoteBytes(text.encoding);
  std::vector<QChar> buffer(static_cast<std::size_t>(decoder.requiredSpace(mostBytes)));
  QuoteTextLines lines(text);
  RecentLines recent;
  QByteArrayView raw;
  QString line;
  while (lines.next(raw)) {
    if (raw.isEmpty()) continue;
    const QByteArrayView start = raw.first(pieceEnd(raw, 0, mostBytes, text.encoding));
    const RecentLines::Line* met = recent.find(start);
    const bool again = met != nullptr;
    LineFate fate = again ? met->fate : LineFate::Blank;
    bool cut = again && met->cut;
    if (!again) {
      qsizetype size = decoder.decodeTo(start, buffer.data());
      cut = size > kQuoteTextLimit;
      if (cut) {
        size = kQuoteTextLimit;
        // Half a surrogate pair is no character.
        if (buffer[kQuoteTextLimit - 1].isHighSurrogate()) --size;
      }
      fate = judgeLine(buffer.data(), size);
      line = QString::fromRawData(buffer.data(), size);
      recent.remember({start, fate, cut});
    }
    if (fate == LineFate::Blank) continue;
    if (result.quotes.size() >= kQuoteCountLimit) {
      result.truncated = true;
      break;
    }
    if (cut) ++result.cutLines;
    if (fate == LineFate::Refused) {
      ++result.refusedLines;
    } else if (again || seen.contains(line)) {
      ++result.duplicateLines;
    } else {
      // A copy: the buffer is written over by the next line.
      const QString quote(line.constData(), line.size());
      seen.insert(quote);
      result.quotes.append(quote);
    }
  }
  return result;
}

}  // namespace

QuoteTextFile SelectImportedQuotes(const QByteArray& bytes) {
  const std::optional<QuoteText> text = quoteTextOf(bytes);
  return text ? selectQuotes(*text) : QuoteTextFile{};
}

bool ReadQuoteTextFile(const QString& path, QuoteTextFile& result, AppError& error) {
  const PlainFile file = ReadPlainFile(path, kQuoteFileByteLimit);
  const QString name = QDir::toNativeSeparators(path);
  switch (file.status) {
    case PlainFileStatus::Read:
      result = SelectImportedQuotes(file.bytes);
      return true;
    case PlainFileStatus::Unreadable:
      error = databaseError(kDbFileAccessFailed, QStringLiteral("Cannot read %1: %2").arg(name, file.reason));
      return false;
    case PlainFileStatus::NotPlain:
      error = databaseError(kDbFileAccessFailed,
                            QStringLiteral("Cannot read %1: it is not a plain file").arg(name));
      return false;
    case PlainFileStatus::TooLarge:
      error = databaseError(kDbFileAccessFailed, QStringLiteral("Cannot read %1: the file is too large").arg(name));
      return false;
  }
  return false;
}

}  // namespace tavlero::quotes

