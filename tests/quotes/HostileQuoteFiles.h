#pragma once
// The text files that once turned quotes off without a word or replaced a
// library with junk without asking, and a library worth keeping.

#include "QuoteLibraryFixture.h"

#include <QStringEncoder>
#include <random>

namespace tavlero::quotes::test {

// Five quotes and two thumbnails, one of them shared.
inline std::vector<SeedQuote> illustratedLibrary() {
  return {{QStringLiteral("Alpha"), 1, pictureBytes(1)},
          {QStringLiteral("Beta"), 2, pictureBytes(2)},
          {QStringLiteral("Gamma"), 1},
          {QStringLiteral("Delta")},
          {QStringLiteral("Epsilon")}};
}

// What an editor saves as "Unicode".
inline QByteArray utf16WithMark(const QString& text) {
  QStringEncoder encoder(QStringEncoder::Utf16LE);
  return QByteArray("\xff\xfe") + QByteArray(encoder(text));
}

inline QByteArray randomBytes(int size) {
  std::mt19937 generator(20261215);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xFF);
  return bytes;
}

inline QByteArray numberedLines(int count) {
  QByteArray bytes;
  for (int i = 0; i < count; ++i) bytes += "Line number " + QByteArray::number(i) + "\r\n";
  return bytes;
}

}  // namespace tavlero::quotes::test
