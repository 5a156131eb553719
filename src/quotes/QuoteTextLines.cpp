#include "quotes/QuoteTextLines.h"

namespace tavlero::quotes {

bool QuoteTextLines::next(QByteArrayView& line) {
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

char16_t QuoteTextLines::unit(qsizetype at) const {
  const auto a = static_cast<unsigned char>(body_[at]);
  if (!twoByteUnits(encoding_)) return a;
  const auto b = static_cast<unsigned char>(body_[at + 1]);
  return encoding_ == QuoteEncoding::Utf16LE ? static_cast<char16_t>(a | b << 8) : static_cast<char16_t>(a << 8 | b);
}

// The first line break at or after `from`, or the end of the text.
qsizetype QuoteTextLines::breakFrom(qsizetype from) const {
  if (!twoByteUnits(encoding_)) {
    const char* p = body_.data() + from;
    const char* end = body_.data() + body_.size();
    while (p < end && *p != '\n' && *p != '\r') ++p;
    return p - body_.data();
  }
  while (from + 2 <= body_.size() && unit(from) != u'\n' && unit(from) != u'\r') from += 2;
  return from;
}

}  // namespace tavlero::quotes
