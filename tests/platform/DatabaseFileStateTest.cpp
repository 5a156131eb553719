// When a database file's remembered state can stand for its content: only
// once any later change is bound to show a later change time.
#include "platform/DatabaseFileState.h"

#include <gtest/gtest.h>

using namespace tavlero;

namespace {

timespec at(time_t seconds, long nanoseconds) { return timespec{seconds, nanoseconds}; }

// A time with no nanoseconds is held to a coarser rule than one that has them. Stamped at exactly
// 100 s, the state is still unsettled when the stamping clock reads 103.496 and settled at
// 104.096; stamped at 100.004 s, it is settled by 100.008. One time without nanoseconds is enough
// to bring in the coarser rule, as the last row shows.
TEST(DatabaseFileState, SettledOnlyWhenALaterChangeShowsALaterTime) {
  const struct {
    const char* name;
    timespec changed;
    timespec modified;
    timespec now;
    // A little behind now in every row. While it still reads 100.004, another write would get the
    // stamp the file already has.
    timespec stampingNow;
    bool settled;
  } cases[] = {
      {"whole seconds, just written", at(100, 0), at(100, 0), at(100, 900000000), at(100, 896000000), false},
      {"whole seconds, three seconds on", at(100, 0), at(100, 0), at(103, 500000000), at(103, 496000000), false},
      {"whole seconds, past the coarsest step", at(100, 0), at(100, 0), at(104, 100000000), at(104, 96000000), true},
      {"nanoseconds, stamping clock not yet moved", at(100, 4000000), at(100, 4000000), at(100, 5000000),
       at(100, 4000000), false},
      {"nanoseconds, stamping clock moved on", at(100, 4000000), at(100, 4000000), at(100, 9000000),
       at(100, 8000000), true},
      {"nanoseconds, modified later than changed", at(100, 4000000), at(100, 8000000), at(100, 9000000),
       at(100, 8000000), false},
      {"nanoseconds on one time only", at(100, 4000000), at(100, 0), at(100, 9000000), at(100, 8000000), false},
  };
  for (const auto& c : cases) {
    DatabaseFileState state;
    state.changed = c.changed;
    state.modified = c.modified;
    EXPECT_EQ(state.settledAt(c.now, c.stampingNow), c.settled) << c.name;
  }
}

}  // namespace
