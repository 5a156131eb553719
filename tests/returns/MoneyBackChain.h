#pragma once
// The money-back run as the game screen walks it, written out state by state
// for the tests: the state is the step lit and the pot collected; each spin
// wins nothing, wins at least the threshold, or wins less. The long-run
// return is read off the chain once it has settled, by iterating it.

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

namespace tavlero::testing {

inline double ChainReturn(double spinReturnPct, double noWin, double qualifying, int threshold,
                          const std::vector<int>& bets, int idleBet) {
  const int n = static_cast<int>(bets.size());
  const double small = threshold <= 1 ? 0.0 : 1.0 - noWin - qualifying;
  const double restart = 1.0 - noWin - small;
  std::map<std::pair<int, int>, double> chance{{{0, 0}, 1.0}};
  double staked = 0, paid = 0;
  for (int spin = 0; spin < 4000; ++spin) {
    std::map<std::pair<int, int>, double> next;
    double spinStaked = 0, spinPaid = 0;
    for (const auto& [state, c] : chance) {
      const auto [step, pot] = state;
      const int bet = step == 0 ? idleBet : bets[static_cast<std::size_t>(step - 1)];
      spinStaked += c * bet;
      spinPaid += c * bet * spinReturnPct / 100.0;
      next[{1, 0}] += c * restart;  // a qualifying win lights step 1, pot empty
      next[{0, 0}] += c * small;    // a smaller win puts the run out
      if (step == 0) {
        next[threshold == 0 ? std::pair{1, 0} : std::pair{0, 0}] += c * noWin;
      } else if (step == n) {
        spinPaid += c * noWin * (pot + bet);  // the last step lost: the run's bets come back
        next[threshold == 0 ? std::pair{1, 0} : std::pair{0, 0}] += c * noWin;
      } else {
        next[{step + 1, pot + bet}] += c * noWin;
      }
    }
    if (spin >= 2000) {  // long after the start: the settled chain's averages
      staked += spinStaked;
      paid += spinPaid;
    }
    chance = std::move(next);
  }
  return 100.0 * paid / staked;
}

}  // namespace tavlero::testing
