#pragma once
// The start cash of the game in progress and of the next game, kept in one
// setting as the digits of the one followed by the digits of the other
// (250 and 300 are kept as 250300, 50 and 50 as 5050).

namespace tavlero::editors {

struct StartCashPair {
  int current = 250;
  int next = 250;
};

// A start cash is 50..500 in steps of 50.
bool isValidStartCash(int cash);

// Reads the first three digits as the current cash (50 when they make more
// than 500: 50300 is 50 then 300) and the last three as the next. A damaged
// value (0, negative, a cash off the steps) reads as 250 for that cash.
StartCashPair decodePackedStartCash(int packed);

// The digits of current followed by those of next.
int encodePackedStartCash(int current, int next);

}  // namespace tavlero::editors
