/*
 * Counts the stop combinations on two or three reels that would win a prize with pictures outside
 * the layout being counted, so that a layout can subtract them from its free stops.
 * BuildOtherWinTables must run first, and again whenever stops, pay rules or substitution marks
 * change. It fills the prize flags per picture and reel mask before the pair and triple tables,
 * because those read the flags through MakesOtherPrize. The two counting functions then start from
 * a table total and remove the combinations that show a layout picture.
 */
#include "returns/OtherWins.h"

#include "returns/CombinationCounting.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace tavlero {

namespace {

// Bit 0 stays unused, so reels 1..5 fill the mask 0x3E.
constexpr unsigned Bit(int reel) { return 1u << reel; }

// Length of the run of reels first, first + step, ... that the mask holds.
int RunFrom(unsigned mask, int first, int step) {
  // For a mask of reels 1, 2 and 4 the run is 2 from reel 1 with step 1, and 0 from reel 5 with
  // step -1.
  int length = 0;
  for (int r = first; r >= 1 && r <= 5 && (mask & Bit(r)); r += step) ++length;
  return length;
}

int TripleIndex(int lo, int mid, int hi) {
  static const auto table = [] {
    // The key reads the reels as base 6 digits: (1, 2, 3) sits at 51 and gets index 0, while (3,
    // 4, 5) gets 9.
    std::array<int, 216> index{};
    index.fill(-1);
    int next = 0;
    for (int a = 1; a <= 5; ++a)
      for (int b = a + 1; b <= 5; ++b)
        for (int c = b + 1; c <= 5; ++c) index[a * 36 + b * 6 + c] = next++;
    return index;
  }();
  if (lo < 1 || hi > 5 || lo >= mid || mid >= hi) return -1;
  return table[lo * 36 + mid * 6 + hi];
}

// Pictures that may stand on a free reel: every picture outside a substitution.
std::vector<int> FreePictures(const ExactCalcState& st) {
  std::vector<int> pictures;
  // Registered scatters stay in the list: they win nothing by these tables, but can stand beside a
  // picture that does.
  for (int v = 1; v <= st.pictureCount; ++v)
    if (st.substMark[v] == 0) pictures.push_back(v);
  return pictures;
}

bool PairMakesOtherPrize(const ExactCalcState& st, int lo, int hi, int x, int y) {
  // Equal pictures are tested as one mask, since a prize for two of a kind shows only when both
  // reels are seen together.
  if (x == y) return MakesOtherPrize(st, x, Bit(lo) | Bit(hi));
  return MakesOtherPrize(st, x, Bit(lo)) || MakesOtherPrize(st, y, Bit(hi));
}

bool TripleMakesOtherPrize(const ExactCalcState& st, int lo, int mid, int hi, int x, int y, int z) {
  auto maskOf = [&](int v) { return (x == v ? Bit(lo) : 0u) | (y == v ? Bit(mid) : 0u) | (z == v ? Bit(hi) : 0u); };
  return MakesOtherPrize(st, x, maskOf(x)) || MakesOtherPrize(st, y, maskOf(y)) || MakesOtherPrize(st, z, maskOf(z));
}

void BuildPairTable(ExactCalcState& st, const std::vector<int>& pictures, int lo, int hi) {
  auto& t = st.otherWins;
  for (int x : pictures)
    for (int y : pictures) {
      const Count w = Product(st.S(lo, x), st.S(hi, y));
      if (w == 0 || !PairMakesOtherPrize(st, lo, hi, x, y)) continue;
      t.pairTotal[lo][hi] += w;
      t.pairOnLow[lo][hi][x] += w;
      t.pairOnHigh[lo][hi][y] += w;
    }
}

void BuildTripleTable(ExactCalcState& st, const std::vector<int>& pictures, int lo, int mid, int hi) {
  auto& t = st.otherWins.triples[TripleIndex(lo, mid, hi)];
  for (int x : pictures)
    for (int y : pictures)
      for (int z : pictures) {
        const Count w = Product(st.S(lo, x), st.S(mid, y), st.S(hi, z));
        if (w == 0 || !TripleMakesOtherPrize(st, lo, mid, hi, x, y, z)) continue;
        t.total += w;
        t.oneFixed[0][x] += w;
        t.oneFixed[1][y] += w;
        t.oneFixed[2][z] += w;
        // Slot 0 fixes the low and middle reels, slot 1 the low and high, slot 2 the middle and
        // high.
        t.twoFixed[0][x][y] += w;
        t.twoFixed[1][x][z] += w;
        t.twoFixed[2][y][z] += w;
      }
}

// The layout pictures of a count; empty when they may not be counted together.
struct LayoutSet {
  std::array<int, 3> pictures{};
  int size = 0;
  const int* begin() const { return pictures.data(); }
  const int* end() const { return pictures.data() + size; }
  bool empty() const { return size == 0; }
};

LayoutSet LayoutPictures(const ExactCalcState& st, int pic1, int pic2, int pic3) {
  // 0 stands for no picture, so pic3 without pic2 is a gap and the count becomes 0.
  if (pic2 == 0 && pic3 != 0) return {};
  const int k = pic2 == 0 ? 0 : (pic3 == 0 ? 1 : 2);
  if (!IsPlainPictureSet(st, k, pic1, pic2, pic3)) return {};
  return {{pic1, pic2, pic3}, k + 1};
}

}  // namespace

bool MakesOtherPrize(const ExactCalcState& st, int v, unsigned reelMask) {
  if (v < 1 || v > st.pictureCount) return false;
  return st.otherWins.otherPrize[v][reelMask & 0x3Eu];
}

namespace {

bool ComputeOtherPrize(const ExactCalcState& st, int v, unsigned reelMask) {
  if (st.registeredScatter[v] || st.substMark[v] != 0) return false;
  int size = 0;
  // With AP the reels need not be neighbours: 1, 3 and 5 give 3, where the run from the left gives
  // 1.
  if (st.AP(v) == 1) {
    size = std::popcount(reelMask & 0x3Eu);
  } else {
    size = RunFrom(reelMask, 1, 1);
    if (st.RL(v) == 1) size = std::max(size, RunFrom(reelMask, 5, -1));
    const unsigned middle = Bit(2) | Bit(3) | Bit(4);
    if (st.MT(v) == 1 && (reelMask & middle) == middle) size = std::max(size, 3);
  }
  return size >= 3 || (size == 2 && st.pairCounts(v)) || (size == 1 && st.single(v) > 0);
}

}  // namespace

void BuildOtherWinTables(ExactCalcState& st) {
  st.otherWins = OtherWinTables{};
  for (int v = 1; v <= st.pictureCount; ++v)
    for (unsigned mask = 0; mask < 64; mask += 2) st.otherWins.otherPrize[v][mask] = ComputeOtherPrize(st, v, mask);
  const std::vector<int> pictures = FreePictures(st);
  for (int lo = 1; lo <= 5; ++lo)
    for (int hi = lo + 1; hi <= 5; ++hi) {
      BuildPairTable(st, pictures, lo, hi);
      for (int top = hi + 1; top <= 5; ++top) BuildTripleTable(st, pictures, lo, hi, top);
    }
}

Count CountOtherWinsOnTwoReels(const ExactCalcState& st, int reelA, int reelB, int pic1, int pic2, int pic3) {
  const LayoutSet layout = LayoutPictures(st, pic1, pic2, pic3);
  const int lo = std::min(reelA, reelB);
  const int hi = std::max(reelA, reelB);
  if (layout.empty() || lo < 1 || hi > 5 || lo == hi) return 0;
  const auto& t = st.otherWins;
  Count count = t.pairTotal[lo][hi];
  // A pair with layout pictures on both reels is taken off twice here and added back once below.
  // With a total of 10, 3 on the low reel, 2 on the high and 1 on both, 10 - 3 - 2 + 1 leaves 6.
  for (int x : layout) count -= t.pairOnLow[lo][hi][x] + t.pairOnHigh[lo][hi][x];
  for (int x : layout)
    for (int y : layout)
      if (PairMakesOtherPrize(st, lo, hi, x, y)) count += Product(st.S(lo, x), st.S(hi, y));
  return count;
}

Count CountOtherWinsOnThreeReels(const ExactCalcState& st, int reelA, int reelB, int reelC, int pic1, int pic2) {
  const LayoutSet layout = LayoutPictures(st, pic1, pic2, 0);
  std::array<int, 3> reels = {reelA, reelB, reelC};
  std::sort(reels.begin(), reels.end());
  const int index = TripleIndex(reels[0], reels[1], reels[2]);
  // TripleIndex gives -1 for a repeated or out-of-range reel, which must be caught before it
  // indexes triples.
  if (layout.empty() || index < 0) return 0;
  const auto& t = st.otherWins.triples[index];
  // Inclusion and exclusion over the positions that would show a layout picture.
  Count count = t.total;
  // A combination with layout pictures on all three reels ends at 1 - 3 + 3 - 1 = 0, one with them
  // on two reels at 1 - 2 + 1 = 0.
  for (int x : layout) count -= t.oneFixed[0][x] + t.oneFixed[1][x] + t.oneFixed[2][x];
  for (int x : layout)
    for (int y : layout) count += t.twoFixed[0][x][y] + t.twoFixed[1][x][y] + t.twoFixed[2][x][y];
  for (int x : layout)
    for (int y : layout)
      for (int z : layout)
        if (TripleMakesOtherPrize(st, reels[0], reels[1], reels[2], x, y, z))
          count -= Product(st.S(reels[0], x), st.S(reels[1], y), st.S(reels[2], z));
  return count;
}

}  // namespace tavlero
