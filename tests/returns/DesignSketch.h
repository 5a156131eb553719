#pragma once
// Hand-made designs for the layout tests: a few pictures with their pay
// rules, prizes and stops, and five filler pictures that pay nothing, each
// on one reel only, so that they never form a run of their own.

#include "RandomDesigns.h"

#include "returns/CheckedArithmetic.h"

#include <map>
#include <string>

namespace tavlero::testing {

class DesignSketch {
 public:
  explicit DesignSketch(int payingPictures);
  // rules: any of "LR", "RL", "MT", "AP", "SC" separated by blanks; prizes for 5, 4, 3, 2 and 1 of a kind.
  DesignSketch& Pays(int picture, const std::string& rules, std::array<int, 5> prizes);
  DesignSketch& Stops(int picture, std::array<int, 5> perReel);
  DesignSketch& Stops(int picture, int everyReel) { return Stops(picture, {everyReel, everyReel, everyReel, everyReel, everyReel}); }
  TestDesign Build() const;

 private:
  TestDesign design_;
};

// What one layout added for one primary picture: lines by prize.
struct LayoutLines {
  std::map<Count, Count> byPrize;
  Count lines() const;
  Count at(Count prize) const { return byPrize.count(prize) ? byPrize.at(prize) : 0; }
};

LayoutLines LinesOf(const TestDesign& design, int picture, int layout);

}  // namespace tavlero::testing
