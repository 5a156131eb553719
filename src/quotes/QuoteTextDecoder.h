#pragma once
// The text of a quote file: its encoding, declared by a byte-order mark or
// else found from the bytes, and its decoding piece by piece, so that no file
// is ever held whole as characters.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace tavlero::quotes {

enum class QuoteEncoding { Utf8, Utf16LE, Utf16BE, Windows1252 };

// The file's text after its byte-order mark, in the encoding it is read in.
struct QuoteText {
  QuoteEncoding encoding;
  QByteArrayView body;
};

inline bool twoByteUnits(QuoteEncoding encoding) {
  return encoding == QuoteEncoding::Utf16LE || encoding == QuoteEncoding::Utf16BE;
}

// A file with a byte-order mark is read as the UTF-8 or UTF-16 it declares;
// one without is UTF-8 when it is UTF-8 apart from a few broken sequences
// (at most one for every 8 well-formed characters of more than one byte and
// for every 64 bytes; each is read as U+FFFD), else Windows-1252. None when
// the bytes do not look like text: NUL bytes, or many control characters.
std::optional<QuoteText> quoteTextOf(QByteArrayView bytes);

// Where a piece of at most `most` bytes starting at `from` ends without
// cutting a character (or, in UTF-16, a surrogate pair) in two.
qsizetype pieceEnd(QByteArrayView body, qsizetype from, qsizetype most, QuoteEncoding encoding);

// Decodes pieces of a text that end between characters. Bytes the encoding
// cannot read become U+FFFD, which no quote may hold.
class QuoteTextDecoder {
 public:
  explicit QuoteTextDecoder(QuoteEncoding encoding);

  // Room `decodeTo` needs for a piece of `bytes`.
  qsizetype requiredSpace(qsizetype bytes) const;
  // Writes the piece's characters at `out`; returns how many there are.
  qsizetype decodeTo(QByteArrayView piece, QChar* out);
  void decode(QByteArrayView piece, QString& out);
  bool hadError() const { return decoder_.hasError(); }

 private:
  QuoteEncoding encoding_;
  QStringDecoder decoder_;
};

}  // namespace tavlero::quotes
