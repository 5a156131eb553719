#pragma once
// The lines of a quote file's text, as views of its bytes: found in one pass,
// with no copy, whatever the encoding.

#include "quotes/QuoteTextDecoder.h"

namespace tavlero::quotes {

// "\r\n", "\r" and "\n" each end a line, and a final break starts no other.
class QuoteTextLines {
 public:
  explicit QuoteTextLines(const QuoteText& text) : body_(text.body), encoding_(text.encoding) {}

  // The next line without its break; false after the last.
  bool next(QByteArrayView& line);

 private:
  char16_t unit(qsizetype at) const;
  qsizetype breakFrom(qsizetype from) const;

  QByteArrayView body_;
  QuoteEncoding encoding_;
  qsizetype at_ = 0;
};

}  // namespace tavlero::quotes
