#include "quotes/QuoteTextFile.h"

#include "helpers/SharedHelpers.h"
#include "platform/DatabaseErrors.h"
#include "platform/PlainFileRead.h"
#include "quotes/QuotesTable.h"

#include <QDir>
#include <QSet>
#include <QStringDecoder>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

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

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// The file's text after its byte-order mark, in the encoding it is read in.
struct Text {
  Encoding encoding;
  QByteArrayView body;
};

bool twoByteUnits(Encoding encoding) { return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE; }

// Decodes pieces of a text that end between characters. Bytes the encoding
// cannot read become U+FFFD, which no quote may hold.
class PieceDecoder {
 public:
  explicit PieceDecoder(Encoding encoding)
      : encoding_(encoding),
        decoder_(encoding == Encoding::Utf16LE   ? QStringDecoder::Utf16LE
                 : encoding == Encoding::Utf16BE ? QStringDecoder::Utf16BE
                                                 : QStringDecoder::Utf8,
                 QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom) {}

  // Room `decodeTo` needs for a piece of `bytes`.
  qsizetype requiredSpace(qsizetype bytes) const {
    return encoding_ == Encoding::Windows1252 ? bytes : std::max(bytes, decoder_.requiredSpace(bytes));
  }

  // Writes the piece's characters at `out`; returns how many there are.
  qsizetype decodeTo(QByteArrayView piece, QChar* out) {
    if (twoByteUnits(encoding_)) return decoder_.appendToBuffer(out, piece) - out;
    // Bytes of one character each: Windows-1252, and UTF-8 while it is ASCII.
    QChar* to = out;
    for (char c : piece) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) *to++ = QChar(b);
      else if (encoding_ == Encoding::Utf8) return decoder_.appendToBuffer(out, piece) - out;
      else *to++ = b < 0xA0 ? QChar(highCodePage()[b - 0x80]) : QChar(b);
    }
    return to - out;
  }

  void decode(QByteArrayView piece, QString& out) {
    out.resize(requiredSpace(piece.size()));
    out.truncate(decodeTo(piece, out.data()));
  }

  bool hadError() const { return decoder_.hasError(); }

 private:
  Encoding encoding_;
  QStringDecoder decoder_;
};

// Where a piece of at most `most` bytes starting at `from` ends without
// cutting a character (or, in UTF-16, a surrogate pair) in two.
qsizetype pieceEnd(QByteArrayView body, qsizetype from, qsizetype most, Encoding encoding) {
  qsizetype end = std::min(from + most, body.size());
  if (end == body.size()) return end;
  if (encoding == Encoding::Utf8) {
    qsizetype back = end;
    while (back > from && end - back < 3 && (static_cast<unsigned char>(body[back]) & 0xC0) == 0x80) --back;
    if (back > from) end = back;
  } else if (twoByteUnits(encoding)) {
    end -= (end - from) % 2;
    const auto high = static_cast<unsigned char>(body[end - (encoding == Encoding::Utf16LE ? 1 : 2)]);
    if (end - from > 2 && (high & 0xFC) == 0xD8) end -= 2;
  }
  return end;
}

// What the whole text holds: a file whose text is no text gives no quote.
struct Tally {
  qsizetype units = 0;
  qsizetype controls = 0;
  bool nul = false;
  bool decodingError = false;

  void add(char16_t u) {
    if (u == 0) nul = true;
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f') return;
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFD) ++controls;
  }
};

// A piece of ASCII is its own characters, counted without decoding; false
// when the piece holds other bytes.
bool tallyAscii(QByteArrayView piece, Tally& tally) {
  for (char c : piece)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  for (char c : piece) tally.add(static_cast<unsigned char>(c));
  tally.units += piece.size();
  return true;
}

Tally tally(const Text& text) {
  // Pieces keep the memory small whatever the size of the file.
  constexpr qsizetype kPieceBytes = 1 << 20;
  Tally result;
  PieceDecoder decoder(text.encoding);
  QString piece;
  for (qsizetype from = 0; from < text.body.size();) {
    const qsizetype end = pieceEnd(text.body, from, kPieceBytes, text.encoding);
    const QByteArrayView bytes = text.body.sliced(from, end - from);
    from = end;
    if (!twoByteUnits(text.encoding) && tallyAscii(bytes, result)) continue;
    decoder.decode(bytes, piece);
    result.units += piece.size();
    for (QChar c : piece) result.add(c.unicode());
  }
  result.decodingError = decoder.hadError();
  return result;
}

// Text holds no NUL and few control characters: random bytes read as
// Windows-1252 hold about one in seven, a text file next to none.
bool looksLikeText(const Tally& t) { return !t.nul && t.controls * 10 <= t.units; }

// A file with a byte-order mark is read as the encoding it declares; one
// without is UTF-8 when it is valid UTF-8, else Windows-1252.
std::optional<Text> textOf(QByteArrayView bytes) {
  std::optional<Text> text;
  if (bytes.startsWith("\xEF\xBB\xBF")) text = Text{Encoding::Utf8, bytes.sliced(3)};
  else if (bytes.startsWith("\xFF\xFE")) text = Text{Encoding::Utf16LE, bytes.sliced(2)};
  else if (bytes.startsWith("\xFE\xFF")) text = Text{Encoding::Utf16BE, bytes.sliced(2)};
  // Without a mark, a NUL byte means UTF-16 or binary data: neither is guessed.
  else if (std::memchr(bytes.data(), 0, static_cast<std::size_t>(bytes.size())) != nullptr) return std::nullopt;
  if (text) return looksLikeText(tally(*text)) ? text : std::nullopt;
  text = Text{Encoding::Utf8, bytes};
  const Tally utf8 = tally(*text);
  if (utf8.decodingError) {
    text = Text{Encoding::Windows1252, bytes};
    return looksLikeText(tally(*text)) ? text : std::nullopt;
  }
  return looksLikeText(utf8) ? text : std::nullopt;
}

// The lines of a text, without their breaks: "\r\n", "\r" and "\n" each end
// a line, and a final break starts no other.
class Lines {
 public:
  explicit Lines(const Text& text) : body_(text.body), encoding_(text.encoding) {}

  bool next(QByteArrayView& line) {
    const qsizetype size = body_.size();
    if (at_ >= size) return false;
    const qsizetype width = twoByteUnits(encoding_) ? 2 : 1;
    const qsizetype end = breakFrom(at_);
    // The last line keeps an odd byte of UTF-16, which reads as no character.
    if (end + width > size) {
      line = body_.sliced(at_);
      at_ = size;
      return true;
    }
    line = body_.sliced(at_, end - at_);
    at_ = end + width;
    if (unit(end) == u'\r' && at_ + width <= size && unit(at_) == u'\n') at_ += width;
    return true;
  }

 private:
  char16_t unit(qsizetype at) const {
    const auto a = static_cast<unsigned char>(body_[at]);
    if (!twoByteUnits(encoding_)) return a;
    const auto b = static_cast<unsigned char>(body_[at + 1]);
    return encoding_ == Encoding::Utf16LE ? static_cast<char16_t>(a | b << 8) : static_cast<char16_t>(a << 8 | b);
  }
  // The first line break at or after `from`, or the end of the text.
  qsizetype breakFrom(qsizetype from) const {
    if (!twoByteUnits(encoding_)) {
      const char* p = body_.data() + from;
      const char* end = body_.data() + body_.size();
      while (p < end && *p != '\n' && *p != '\r') ++p;
      return p - body_.data();
    }
    while (from + 2 <= body_.size() && unit(from) != u'\n' && unit(from) != u'\r') from += 2;
    return from;
  }

  QByteArrayView body_;
  Encoding encoding_;
  qsizetype at_ = 0;
};

// Bytes enough for one more character than a quote holds, in any encoding:
// the rest of a long line is cut away unread.
qsizetype quoteBytes(Encoding encoding) {
  const qsizetype units = kQuoteTextLimit + 2;
  if (encoding == Encoding::Utf8) return units * 3;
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

QuoteTextFile selectQuotes(const Text& text) {
  QuoteTextFile result;
  QSet<QString> seen;
  PieceDecoder decoder(text.encoding);
  const qsizetype mostBytes = quoteBytes(text.encoding);
  std::vector<QChar> buffer(static_cast<std::size_t>(decoder.requiredSpace(mostBytes)));
  Lines lines(text);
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
  const std::optional<Text> text = textOf(bytes);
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
