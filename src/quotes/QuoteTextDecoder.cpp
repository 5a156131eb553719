#include "quotes/QuoteTextDecoder.h"

#include "helpers/SharedHelpers.h"

#include <algorithm>
#include <array>
#include <cstring>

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

Tally tally(const QuoteText& text) {
  // Pieces keep the memory small whatever the size of the file.
  constexpr qsizetype kPieceBytes = 1 << 20;
  Tally result;
  QuoteTextDecoder decoder(text.encoding);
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

// The characters of more than one byte that are well-formed UTF-8, and the
// sequences that are not (each maximal broken stretch once, as a decoder
// replaces it).
struct Utf8Shape {
  qsizetype valid = 0;
  qsizetype invalid = 0;
};

Utf8Shape utf8Shape(QByteArrayView bytes) {
  Utf8Shape shape;
  const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char lead = at(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The length of the character and the range of its second byte, which
    // keeps out overlong forms, surrogates and code points past U+10FFFF.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    int good = 1;
    while (good < length && i + good < bytes.size()) {
      const unsigned char next = at(i + good);
      if (next < (good == 1 ? low : 0x80) || next > (good == 1 ? high : 0xBF)) break;
      ++good;
    }
    if (length > 0 && good == length) ++shape.valid;
    else ++shape.invalid;
    i += good;
  }
  return shape;
}

// A UTF-8 file with a few bad bytes (a character cut in two at its end, a
// byte damaged on the way) is still UTF-8. A Windows-1252 file is not: its
// accented letters almost never pair up as UTF-8 characters, so nearly every
// one of them is a broken sequence.
constexpr qsizetype kValidPerInvalid = 8;
constexpr qsizetype kBytesPerInvalid = 64;

bool mostlyUtf8(QByteArrayView bytes) {
  const Utf8Shape shape = utf8Shape(bytes);
  return shape.invalid * kValidPerInvalid <= shape.valid && shape.invalid * kBytesPerInvalid <= bytes.size();
}

}  // namespace

std::optional<QuoteText> quoteTextOf(QByteArrayView bytes) {
  std::optional<QuoteText> text;
  if (bytes.startsWith("\xEF\xBB\xBF")) text = QuoteText{QuoteEncoding::Utf8, bytes.sliced(3)};
  else if (bytes.startsWith("\xFF\xFE")) text = QuoteText{QuoteEncoding::Utf16LE, bytes.sliced(2)};
  else if (bytes.startsWith("\xFE\xFF")) text = QuoteText{QuoteEncoding::Utf16BE, bytes.sliced(2)};
  // Without a mark, a NUL byte means UTF-16 or binary data: neither is guessed.
  else if (std::memchr(bytes.data(), 0, static_cast<std::size_t>(bytes.size())) != nullptr) return std::nullopt;
  if (text) return looksLikeText(tally(*text)) ? text : std::nullopt;
  text = QuoteText{QuoteEncoding::Utf8, bytes};
  const Tally utf8 = tally(*text);
  if (utf8.decodingError && !mostlyUtf8(bytes)) {
    text = QuoteText{QuoteEncoding::Windows1252, bytes};
    return looksLikeText(tally(*text)) ? text : std::nullopt;
  }
  return looksLikeText(utf8) ? text : std::nullopt;
}

// Where a piece of at most `most` bytes starting at `from` ends without
// cutting a character (or, in UTF-16, a surrogate pair) in two.
qsizetype pieceEnd(QByteArrayView body, qsizetype from, qsizetype most, QuoteEncoding encoding) {
  qsizetype end = std::min(from + most, body.size());
  if (end == body.size()) return end;
  if (encoding == QuoteEncoding::Utf8) {
    qsizetype back = end;
    while (back > from && end - back < 3 && (static_cast<unsigned char>(body[back]) & 0xC0) == 0x80) --back;
    if (back > from) end = back;
  } else if (twoByteUnits(encoding)) {
    end -= (end - from) % 2;
    const auto high = static_cast<unsigned char>(body[end - (encoding == QuoteEncoding::Utf16LE ? 1 : 2)]);
    if (end - from > 2 && (high & 0xFC) == 0xD8) end -= 2;
  }
  return end;
}

QuoteTextDecoder::QuoteTextDecoder(QuoteEncoding encoding)
    : encoding_(encoding),
      decoder_(encoding == QuoteEncoding::Utf16LE   ? QStringDecoder::Utf16LE
               : encoding == QuoteEncoding::Utf16BE ? QStringDecoder::Utf16BE
                                                    : QStringDecoder::Utf8,
               QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom) {}

qsizetype QuoteTextDecoder::requiredSpace(qsizetype bytes) const {
  return encoding_ == QuoteEncoding::Windows1252 ? bytes : std::max(bytes, decoder_.requiredSpace(bytes));
}

qsizetype QuoteTextDecoder::decodeTo(QByteArrayView piece, QChar* out) {
  if (twoByteUnits(encoding_)) return decoder_.appendToBuffer(out, piece) - out;
  // Bytes of one character each: Windows-1252, and UTF-8 while it is ASCII.
  QChar* to = out;
  for (char c : piece) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) *to++ = QChar(b);
    else if (encoding_ == QuoteEncoding::Utf8) return decoder_.appendToBuffer(out, piece) - out;
    else *to++ = b < 0xA0 ? QChar(highCodePage()[b - 0x80]) : QChar(b);
  }
  return to - out;
}

void QuoteTextDecoder::decode(QByteArrayView piece, QString& out) {
  out.resize(requiredSpace(piece.size()));
  out.truncate(decodeTo(piece, out.data()));
}

}  // namespace tavlero::quotes
