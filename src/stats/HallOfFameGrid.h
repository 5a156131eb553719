#pragma once
// The Hall of Fame view's grid as plain rules: which fields a horizontal
// position shows and where, each cell's text and rating colour, the scroll
// bars' ranges and what the keys do to them. The window only applies them.

#include "store/HallOfFame.h"

#include <QString>
#include <array>

namespace tavlero {

constexpr int kHallFieldCount = 15;
constexpr int kHallGridRows = 10;
constexpr int kHallLastPosition = 7;

enum HallRating : int { hallGreat, hallGood, hallFair };

// Rating colours (BGR): cyan, white, orange; a clicked cell is yellow.
constexpr int kHallGreatColour = 0xFFFF00;
constexpr int kHallGoodColour = 0xFFFFFF;
constexpr int kHallFairColour = 0x0080FF;
constexpr int kHallHighlightColour = 0x00FFFF;
int HallRatingColour(HallRating rating);

// "Player", "Game", "Start Cash" ... "MonteCarlo".
const std::array<QString, kHallFieldCount>& HallColumnTitles();

// The rating of field f of the row.
HallRating RateHallField(const HallRow& row, int field);

// The text a cell shows for field f: plain digits, the system's short date,
// SVOG in general form to 15 significant digits, VOG to 7 and without its
// sign (the sign shows only in the colour).
QString HallFieldText(const HallRow& row, int field, const QString& decimalSeparator);

// Seven grid columns at positions 0 and 1, eight from 2 on.
int HallColumnsShown(int position);

struct HallColumnPlace {
  int left = 0;   // twips inside the frame
  int width = 0;
};
// From position 5 on, where SVOG shows, its column holds its longest text.
HallColumnPlace HallColumnGeometry(int position, int column);

// The vertical bar: shown over more than ten rows, 0..rows - 10, the large
// step the tens of the rows beyond the first ten.
struct HallVerticalBar {
  bool shown = false;
  int maximum = 0;
  int largeStep = 1;
};
HallVerticalBar HallVerticalBarFor(int rowCount);

// The scroll values a key leaves (Qt key codes; keypad digits as the keypad
// gives them with Num Lock on). Values that do not change mean nothing to do.
struct HallScroll {
  int top = 0;       // vertical value
  int position = 0;  // horizontal value
};
HallScroll HallKeyScroll(int qtKey, bool keypad, HallScroll now, const HallVerticalBar& bar);

}  // namespace tavlero
