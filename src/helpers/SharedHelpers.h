#pragma once
// Small helpers every window and module shares: the error box, file tests,
// integer helpers, the shell sort, the game-type panel's remark captions and
// the character check of typed names, paths and texts.

#include "platform/AppError.h"

#include <QString>
#include <vector>

namespace tavlero {

// Shows "The following Error occurred:" with the error's description and
// number, then clears it. A cancelled dialog (32755) is cleared silently.
void ShowErrorMessage(AppError& error);

// Size in KB of the last file matching dir + fileName (wildcards allowed),
// 0 when none is usable. A "/" is appended to dir when it is missing. A file
// under 1 KB counts only when its name holds ".lnk" (a shortcut).
float GetFileSizeKB(QString& dir, const QString& fileName);

// True for an existing file that is not a directory.
bool FileExists(const QString& path);

// value rounded up to a multiple of step (7, 3 -> 9; -7, 3 -> -6). step 0 is a caller error.
int RoundUpToMultiple(int value, int step);

// stop + delta wrapped once into 1..24; stop is changed and returned.
int WrapReelStop(int& stop, int delta);

// Rows between a and b (0..3) counted in the spin direction.
int RowDistanceInSpinDirection(int a, int b, int spinDirection);

inline int MaxOfTwo(int a, int b) { return b < a ? a : b; }

// n x (n - 1) x ... of k factors; 1 when n or k is 0, 0 when k exceeds n.
int CountPermutations(int n, int k);

// Sorts values[1..n] ascending in place (entry 0 unused).
void ShellSortLongs(std::vector<int>& values, int n);

// Closes the gap that order[index] leaves: every larger number drops by one.
void CloseOrderGap(int index, int* order /* [1..14] */);

// System colours (the button face and button text of the current style).
constexpr int kButtonFaceColour = static_cast<int>(0x8000000F);
constexpr int kButtonTextColour = static_cast<int>(0x80000012);

// The game-type panel's remark on a starting cash; colour is changed only
// when there is a remark.
QString StartingCashCaption(int cash, int& colour, QString& text);

// The game-type panel's remark on the maximum return; picks the slots of the
// return shown (with or without money back).
void MaxReturnCaption(const int* gameSettings, int& integerSlot, int& fractionSlot, int& colour,
                      QString& text);

// Character check of typed texts: 0 names, 1 paths, anything else display
// texts. A refused character gives False; the text is never changed.
enum TextMode : int { NameText = 0, PathText = 1, DisplayText = 2 };
bool ValidateText(int mode, const QString& text);

// The Windows-1252 code of a character, or -1 when it has none.
int ansiCode(QChar c);

}  // namespace tavlero
