#pragma once
// The prizes a line picture earns for each set of reels it occupies, by its
// pay-rule flags (right to left, middle threes, any position). The rules are
// written once as plain cases (PayLinePicture); the evaluation reads them
// from a table built from those cases, because it runs millions of times.

#include <array>
#include <cstdint>

namespace tavlero {

struct LinePay {
  int column;             // prize column 6..10
  std::uint32_t reels;    // reels whose substitution flags the win; 0 for singles
};

struct LinePays {
  int count = 0;
  std::array<LinePay, 2> pays{};  // a picture earns at most two prizes on a line
};

class LinePayTable {
 public:
  static const LinePayTable& instance();

  static int flagsIndex(bool rightToLeft, bool middleThrees, bool anyPosition) {
    return (rightToLeft ? 1 : 0) | (middleThrees ? 2 : 0) | (anyPosition ? 4 : 0);
  }
  // reels: bit r set when the picture is on reel r of the line.
  const LinePays& pays(int flags, std::uint32_t reels) const { return table_[flags][reels]; }

 private:
  LinePayTable();
  std::array<std::array<LinePays, 32>, 8> table_{};
};

}  // namespace tavlero
