#pragma once
// The row of every record in table Inpoot of the game database (layout 5).
// The three columns are independent sequences read in table order: the k-th
// value of a column is in the k-th row. The loader, the saver and the layout
// upgrade all take their rows from here. Rows are 1-based.

#include "platform/DatabaseInpootTable.h"

namespace tavlero::inpoot {

constexpr int kCurrentLayoutVersion = 5;

// Rows used by each column in the current layout; the table has kLorngRows rows.
constexpr int kBulleanRows = 282;
constexpr int kLorngRows = 666;
constexpr int kStreengRows = 200;

// Bullean: the two feature-slot B claims, then 20 rows per picture p = 1..14:
// substitutesFor(p, t) for t = 1..14, then substituteReels(p, c) for c = 0..5.
constexpr int featureSlotBClaimedRow(int slot) { return 1 + slot; }                      // slot 0..1
constexpr int substitutesForRow(int p, int t) { return 3 + 20 * (p - 1) + (t - 1); }    // p, t 1..14
constexpr int substituteReelsRow(int p, int c) { return 17 + 20 * (p - 1) + c; }        // c 0..5

// Lorng.
constexpr int pictureCountRow() { return 1; }
constexpr int reelStripRow(int reel, int stop) { return 2 + 24 * reel + (stop - 1); }    // reel 0..4, stop 1..24
constexpr int reelPictureCountRow(int reel, int p) { return 122 + 14 * (reel - 1) + (p - 1); }  // reel 1..5
constexpr int prizeRow(int p, int column) { return 192 + 11 * (p - 1) + column; }       // column 0..10
constexpr int settingRow(int n) { return 345 + n; }                                      // n 1..200
constexpr int freeGamesParamRow(int slot, int k) { return 546 + 24 * slot + (k - 1); }  // slot 0..1, k 1..9
constexpr int freeSpinsParamRow(int slot, int k) { return 555 + 24 * slot + (k - 1); }  // k 1..15
constexpr int featurePictureRow(int j) { return 594 + 2 * j; }                           // j 0..3
constexpr int featurePictureOrderRow(int j) { return 595 + 2 * j; }
constexpr int savedDefaultSettingRow(int e) { return 601 + e; }                          // e 1..65

// Streeng.
constexpr int gameStringRow(int n) { return n; }                // n 1..100
constexpr int savedDefaultStringRow(int e) { return 100 + e; }  // e 1..100

// Where the layout version is kept: setting 192, dataFormatVersion.
constexpr int kLayoutVersionRow = settingRow(192);

// Older layouts (see InpootUpgrade.h).
namespace old {
// Single-column layout: one value per row, flags first, then integers, then texts.
constexpr int kSingleColumnFlags = 282;
constexpr int kSingleColumnIntegers = 661;
constexpr int kSingleColumnTexts = 100;
constexpr int kSingleColumnRows = kSingleColumnFlags + kSingleColumnIntegers + kSingleColumnTexts;
// Layouts 1 and 2: 661 integer rows (60 saved default settings), 100 texts
// (50 game strings, then 50 saved default strings).
constexpr int kVersion2Rows = 661;
constexpr int kVersion2Texts = 100;
}  // namespace old

static_assert(substituteReelsRow(14, 5) == kBulleanRows);
static_assert(savedDefaultSettingRow(65) == kLorngRows);
static_assert(savedDefaultStringRow(100) == kStreengRows);
static_assert(kLayoutVersionRow == 537);

}  // namespace tavlero::inpoot
