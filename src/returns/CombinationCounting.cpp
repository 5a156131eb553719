/*
 * Gives the line layouts their shared steps: adding counted lines to the running sums, testing a
 * set of pictures and moving a group range on by one reel. Overflow in the sums throws instead of
 * wrapping.
 */
#include "returns/CombinationCounting.h"

#include <algorithm>
#include <array>

namespace tavlero {

void AddCombinations(ExactCalcState& st, Count count, Count prize) {
  const Count value = CheckedMul(count, prize);
  st.lineSum = CheckedAdd(st.lineSum, value);
  if (count < 0) st.negativeCount = true;
  if (prize >= 1) st.winCount[1] = CheckedAdd(st.winCount[1], count);
  // Each entry counts the lines paying at least v, so a prize of 3 with threshold 5 adds to
  // entries 1, 2 and 3.
  for (int v = 2; v <= st.moneyBackThreshold; ++v)
    if (prize >= v) st.winCount[v] = CheckedAdd(st.winCount[v], count);
  if (st.sink) st.sink(st.layout, st.curPicture, count, prize);
}

bool IsPlainPictureSet(const ExactCalcState& st, int k, int p, int s1, int s2, int s3, int s4) {
  // Only p and the first k co-pictures are tested; the remaining arguments are ignored.
  if (k < 0 || k > 4) return false;
  const int set[5] = {p, s1, s2, s3, s4};
  const int members = k + 1;
  for (int i = 0; i < members; ++i) {
    const int x = set[i];
    // A picture marks itself when it takes part in a substitution.
    if (x < 1 || x > st.pictureCount || st.substMark[x] == x || st.registeredScatter[x]) return false;
    for (int j = i + 1; j < members; ++j)
      if (x == set[j]) return false;
  }
  return true;
}

void NextGroupRange(const ExactCalcState& st, int reel, int last, int& nextFirst, int& nextLast) {
  // Going right from reel 2 with last 3 gives 3..4; at reel 5 the range stays 5..5.
  if (st.layoutDirection == 1) {
    nextFirst = std::min(reel + 1, 5);
    nextLast = std::min(last + 1, 5);
  } else {
    nextFirst = std::max(reel - 1, 1);
    nextLast = std::max(last - 1, 1);
  }
}

}  // namespace tavlero
