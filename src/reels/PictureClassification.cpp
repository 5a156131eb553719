/*
 * Works out which reels carry each picture and rewrites its prize row to match. ClassifyPictures
 * turns the counts into a bit set with ReelsCarrying, looks up class and pay flags with
 * PresenceRuleFor, and stores them in the row. Pictures on all five reels keep their flags and
 * prizes; the others lose their old flags and any feature slot they held. Scatter registration is
 * rebuilt in the same pass.
 */
#include "reels/PictureClassification.h"

#include "store/ScatterRegister.h"

#include <bit>

namespace tavlero::reels {
namespace {

constexpr ReelSet reelSet(std::initializer_list<int> reels) {
  ReelSet set = 0;
  // Reel 1 is bit 0, so reels 1, 2 and 4 give 1 + 2 + 8 = 11. ReelsCarrying uses the same layout,
  // which lets sets be compared as plain numbers.
  for (int r : reels) set |= 1u << (r - 1);
  return set;
}

constexpr unsigned flags(std::initializer_list<int> columns) {
  unsigned set = 0;
  // Columns are not shifted down by one as reels are: column c is bit c, and ClassifyPictures
  // tests it that way.
  for (int c : columns) set |= 1u << c;
  return set;
}

constexpr ReelSet kAllReels = reelSet({1, 2, 3, 4, 5});

// Sets of two, three and four reels with a class of their own; the other
// pairs share class 5.
struct NamedSet {
  ReelSet reels;
  PresenceRule rule;
};
// Matched by equality of the whole set, so the order of entries does not matter. All ten sets of
// three reels and all five sets of four are listed, which leaves only single reels and pairs for
// the fallback.
constexpr NamedSet kNamedSets[] = {
    {reelSet({1, 2}), {2, flags({paysLeftToRightColumn})}},
    {reelSet({4, 5}), {3, flags({paysLeftToRightColumn, paysRightToLeftColumn})}},
    {reelSet({2, 3}), {4, flags({paysAnyPositionColumn})}},
    {reelSet({3, 4}), {4, flags({paysAnyPositionColumn})}},
    {reelSet({1, 2, 3}), {6, flags({paysLeftToRightColumn})}},
    {reelSet({3, 4, 5}), {7, flags({paysLeftToRightColumn, paysRightToLeftColumn})}},
    {reelSet({2, 3, 4}), {8, flags({paysLeftToRightColumn, paysMiddleThreesColumn})}},
    {reelSet({1, 2, 4}), {9, flags({paysAnyPositionColumn})}},
    {reelSet({1, 2, 5}), {9, flags({paysAnyPositionColumn})}},
    {reelSet({1, 4, 5}), {10, flags({paysAnyPositionColumn})}},
    {reelSet({2, 4, 5}), {10, flags({paysAnyPositionColumn})}},
    {reelSet({1, 3, 4}), {11, flags({paysAnyPositionColumn})}},
    {reelSet({2, 3, 5}), {11, flags({paysAnyPositionColumn})}},
    {reelSet({1, 3, 5}), {12, flags({paysAnyPositionColumn})}},
    {reelSet({1, 2, 3, 4}), {13, flags({paysLeftToRightColumn})}},
    {reelSet({2, 3, 4, 5}), {14, flags({paysLeftToRightColumn, paysRightToLeftColumn})}},
    {reelSet({1, 2, 4, 5}), {15, flags({paysAnyPositionColumn})}},
    {reelSet({1, 2, 3, 5}), {16, flags({paysAnyPositionColumn})}},
    {reelSet({1, 3, 4, 5}), {17, flags({paysAnyPositionColumn})}},
};

void releaseFeatureSlots(int picture, GameDefinition& def) {
  // Runs through all four slots without stopping at the first match, as a picture may hold
  // several. Slots 0 and 1 own the free-games rows 0 and 1, slots 2 and 3 the free-spins rows 0
  // and 1.
  for (int k = 0; k < 4; ++k) {
    if (def.featurePictures[k] != picture) continue;
    if (k < 2) {
      def.freeGamesParams[k].fill(0);
    } else {
      def.freeSpinsParams[k - 2].fill(0);
    }
    def.featurePictures[k] = 0;
  }
}

}  // namespace

PresenceRule PresenceRuleFor(ReelSet reels) {
  // Drops bits beyond the five reels, which would otherwise defeat the comparisons below.
  reels &= kAllReels;
  if (reels == 0 || reels == kAllReels) return {};
  for (const NamedSet& named : kNamedSets)
    if (named.reels == reels) return named.rule;
  // What is left: a single reel (class 1) or one of the other pairs (class 5).
  return {std::popcount(reels) == 1 ? 1 : 5, flags({paysAnyPositionColumn})};
}

ReelSet ReelsCarrying(int picture, const ReelConfiguration::Counts& counts) {
  ReelSet set = 0;
  for (int r = 1; r <= kReels; ++r)
    if (counts[picture][r] > 0) set |= 1u << (r - 1);
  return set;
}

void ClassifyPictures(int n, const ReelConfiguration::Counts& counts, GameDefinition& def) {
  ClearScatterInfo(def);
  for (int p = 1; p <= n; ++p) {
    // Registered before the flags are cleared, as the register reads them.
    RegisterScatterPicture(counts[p][1], p, true, def);
    auto& row = def.prizeTable[p];
    const ReelSet reels = ReelsCarrying(p, counts);
    const int carried = std::popcount(reels);
    // Class 0 stands both for a picture on all reels and for one on none; the first leaves with
    // its row otherwise untouched, the second with its flags cleared.
    row[presenceClassColumn] = 0;
    if (carried == kReels) continue;
    for (int c = paysLeftToRightColumn; c <= paysAnyPositionColumn; ++c) row[c] = 0;
    releaseFeatureSlots(p, def);
    if (carried == 0) continue;
    // A picture on reels 1, 2 and 3 gets class 6 and left-to-right pay, and its prizes for four
    // and five of a kind become 0.
    const PresenceRule rule = PresenceRuleFor(reels);
    row[presenceClassColumn] = rule.presenceClass;
    for (int c = paysLeftToRightColumn; c <= paysAnyPositionColumn; ++c)
      if (rule.flagColumns & (1u << c)) row[c] = 1;
    // Prizes for more of a kind than the reels that carry the picture.
    for (int count = carried + 1; count <= kReels; ++count) row[prizeColumnFor(count)] = 0;
  }
}

}  // namespace tavlero::reels
