/*
 * Copies flags, numbers and texts from three row columns into the game definition, checking them
 * on the way. The steps run in a fixed order and pass false upward to stop the whole read. A
 * missing row, a null flag or number, or a number too large for an int ends it with an error,
 * while a value out of range goes to the user, who may carry on or cancel. The definition is
 * filled in place, so after any outcome but Loaded it can hold a partly read or unusable game.
 */
#include "store/GameInputReader.h"

#include "helpers/SharedHelpers.h"
#include "platform/MessageService.h"
#include "store/FeatureSlotOwners.h"
#include "store/SettingRules.h"
#include "store/InpootLayout.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

#include <limits>

namespace tavlero {

using namespace inpoot;

namespace {

constexpr int kNullValueError = 94;   // a cell with no value
constexpr int kNoRowError = 3021;     // fewer rows than the layout needs
constexpr int kOverflowError = 6;     // a number too large for its record

}  // namespace

bool ReportCorruptGameInput(int code, int replacement, int* target) {
  const MessageAnswer answer = messages().show(
      QStringLiteral("The game input values have been corrupted - error code ") + QString::number(code) +
          QStringLiteral(" . Click OK to continue attempting to load the game, max default values assumed."),
      MessageButtons::OkCancel);
  if (answer != MessageAnswer::Ok) return false;
  // Zero is a real replacement, so only a negative one means that the value stays as read.
  if (replacement >= 0 && target) *target = replacement;
  return true;
}

GameInputReader::Outcome GameInputReader::read() {
  const bool ok = readFlags() && readReels() && readPrizeTable() && readSettings() && readFreeGamesParams(0) &&
                  readFreeSpinsParams(0) && readFreeGamesParams(1) && readFreeSpinsParams(1) &&
                  readFeaturePictures() && readSavedDefaultSettings() &&
                  readStrings(def_.gameStrings, gameStringRow(1), 0) &&
                  readStrings(def_.savedDefaultStrings, savedDefaultStringRow(1), kSavedStringCodeOffset);
  // A cancel also makes ok false, so it is tested first; otherwise it would pass for a read error
  // with an empty error_.
  if (cancelled_) return Outcome::Cancelled;
  if (!ok) return Outcome::Unreadable;
  return refused_ ? Outcome::Refused : Outcome::Loaded;
}

// The constant false lets a caller record the error and stop in one return statement. cancelled_
// stays unset, which is how read() tells this from a cancel.
bool GameInputReader::unreadable(int number, const QString& description) {
  error_ = AppError{number, description, QStringLiteral("LoadGameInputs")};
  return false;
}

bool GameInputReader::flagAt(int row, Flag& out) {
  // Rows count from 1 and the vector from 0: with 10 cells, row 10 reads index 9 and row 11 is an
  // error.
  if (row > static_cast<int>(rows_.bullean.size())) return unreadable(kNoRowError, QStringLiteral("No current record."));
  const auto& cell = rows_.bullean[row - 1];
  if (!cell) return unreadable(kNullValueError, QStringLiteral("Invalid use of Null"));
  out = toFlag(*cell);
  return true;
}

bool GameInputReader::numberAt(int row, int& out) {
  if (row > static_cast<int>(rows_.lorng.size())) return unreadable(kNoRowError, QStringLiteral("No current record."));
  const auto& cell = rows_.lorng[row - 1];
  if (!cell) return unreadable(kNullValueError, QStringLiteral("Invalid use of Null"));
  // The range is tested before the cast, which would otherwise silently change a number that does
  // not fit.
  if (*cell > std::numeric_limits<int>::max() || *cell < std::numeric_limits<int>::min())
    return unreadable(kOverflowError, QStringLiteral("Overflow"));
  out = static_cast<int>(*cell);
  return true;
}

bool GameInputReader::textAt(int row, QString& out) {
  if (row > static_cast<int>(rows_.streeng.size())) return unreadable(kNoRowError, QStringLiteral("No current record."));
  const auto& cell = rows_.streeng[row - 1];
  out = cell.value_or(QString());  // an empty text cell is an empty string
  return true;
}

bool GameInputReader::report(int code, int replacement, int* target) {
  // Set before the box is shown, so a cancelled load counts as reported too.
  reportedAny_ = true;
  if (ReportCorruptGameInput(code, replacement, target)) return true;
  cancelled_ = true;
  return false;
}

// True after OK, so reading goes on and later faults are still shown, but refused_ is never
// cleared and read() can no longer return Loaded.
bool GameInputReader::refuse(int code) {
  refused_ = true;
  return report(code);
}

bool GameInputReader::readFlags() {
  for (int slot = 0; slot <= 1; ++slot)
    if (!flagAt(featureSlotBClaimedRow(slot), def_.featureSlotBClaimed[slot])) return false;
  for (int p = 1; p <= kMaxPictures; ++p) {
    for (int t = 1; t <= kMaxPictures; ++t)
      if (!flagAt(substitutesForRow(p, t), def_.substitutesFor[p][t])) return false;
    for (int c = 0; c <= 5; ++c)
      if (!flagAt(substituteReelsRow(p, c), def_.substituteReels[p][c])) return false;
  }
  return true;
}

bool GameInputReader::readReels() {
  // Read first because the stop check below needs the count as its upper limit.
  if (!numberAt(pictureCountRow(), def_.pictureCount)) return false;
  // Every other record is indexed by picture: a count outside 3..14 cannot be played.
  if (def_.pictureCount < 3 || def_.pictureCount > kMaxPictures)
    return unreadable(kOverflowError, QStringLiteral("The game holds %1 reel pictures; a game needs 3 to 14.")
                                          .arg(def_.pictureCount));
  for (int r = 0; r < kReels; ++r) {
    for (int s = 1; s <= kStops; ++s) {
      int& stop = def_.reelStrips[r][s];
      if (!numberAt(reelStripRow(r, s), stop)) return false;
      // A stop must show one of the game's pictures.
      if ((stop < 1 || stop > def_.pictureCount) && !refuse(1)) return false;
    }
  }
  for (int r = 1; r <= kReels; ++r) {
    for (int p = 1; p <= kMaxPictures; ++p) {
      int& count = def_.reelPictureCounts[r][p];
      if (!numberAt(reelPictureCountRow(r, p), count)) return false;
      // A count outside 0..22 is kept as read once the user accepts it, since no replacement is
      // passed.
      if ((count < 0 || count > 22) && !report(2)) return false;
    }
  }
  return true;
}

bool GameInputReader::readPrizeTable() {
  for (int p = 1; p <= kMaxPictures; ++p) {
    for (int c = 0; c < kPrizeColumns; ++c) {
      int& v = def_.loadedPrizeTable[p][c];
      if (!numberAt(prizeRow(p, c), v)) return false;
      // The column picks both limit and code: 0..17 with code 5 for the class, 0..1 with code 6
      // for columns 1 to 5, 0..10200 with code 7 for the prizes. A 2 in column 3 gives code 6.
      const bool bad = c == presenceClassColumn ? (v < 0 || v > 17)
                       : c <= paysAnyPositionColumn ? (v < 0 || v > 1)
                                                    : (v < 0 || v > 10200);
      const int code = c == presenceClassColumn ? 5 : c <= paysAnyPositionColumn ? 6 : 7;
      if (bad && !report(code)) return false;
    }
    // Runs once all eleven columns of the picture are in place.
    NormalisePayFlags(def_.loadedPrizeTable[p]);
  }
  return true;
}

bool GameInputReader::readSettings() {
  for (int n = 1; n <= kSettingCount; ++n) {
    int& value = def_.loadedGameSettings[n];
    if (!numberAt(settingRow(n), value) || !checkSetting(n, value)) return false;
  }
  return true;
}

bool GameInputReader::checkSetting(int n, int& value) {
  const SettingRule& rule = settingRule(n);
  // The sign is settled before the limits, so a value set to 0 here still has to pass the limits
  // below.
  if (value < 0) {
    switch (rule.negative) {
      case NegativeRule::Refused:
        if (!report(kNegativeErrorCode, 0, &value)) return false;
        break;
      case NegativeRule::MadePositive:
        value = settingMagnitude(value);
        returnAltered_ = true;
        break;
      case NegativeRule::ZeroedSilently: value = 0; break;
      case NegativeRule::Allowed: break;
    }
  }
  const int checked = rule.checksMagnitude ? settingMagnitude(value) : value;
  // The upper limit can apply to the magnitude, but the lower limit is compared with the signed
  // value. A limit the rule leaves out is not tested.
  const bool outside = (rule.upperLimit && checked > *rule.upperLimit) || (rule.lowerLimit && value < *rule.lowerLimit);
  if (outside && !report(rule.errorCode, rule.replacement, &value)) return false;
  return true;
}

bool GameInputReader::readFreeGamesParams(int slot) {
  auto& p = def_.freeGamesParams[slot];
  for (int k = 1; k <= 9; ++k) {
    if (!numberAt(freeGamesParamRow(slot, k), p[k])) return false;
    const int v = p[k];
    if (v < 0 && !report(29)) return false;
    if (k <= 3 && v > 2 && !report(30)) return false;
    if ((k == 4 || k == 5) && v > 1 && !report(31)) return false;
    if (k >= 6 && k <= 8) {
      // Compares two parameters, which works because ascending k has already loaded p[1] and p[6].
      if (p[6] == 0 && p[1] > 0 && !report(33)) return false;
      if (v > 10 && !report(34)) return false;
    }
    if (k == 9 && v > 10 && !report(32)) return false;
  }
  return true;
}

bool GameInputReader::readFreeSpinsParams(int slot) {
  auto& p = def_.freeSpinsParams[slot];
  for (int k = 1; k <= 15; ++k) {
    if (!numberAt(freeSpinsParamRow(slot, k), p[k])) return false;
    const int v = p[k];
    if (v < 0 && !report(35)) return false;
    if (k <= 8 && v > 2 && !report(36)) return false;
    if (k >= 9 && k <= 11 && v > 1 && !report(37)) return false;
    if ((k == 12 || k == 13) && v > 5 && !report(40)) return false;
    // A zero here is a fault only when parameter 1, 4 or 7 is at least 1: p[4] = 1 with p[14] = 0
    // gives code 38, while all three at 0 pass.
    if (k == 14 && v == 0 && (p[1] >= 1 || p[4] >= 1 || p[7] >= 1) && !report(38)) return false;
    if (k == 15 && v > 10 && !report(39)) return false;
  }
  return true;
}

bool GameInputReader::readFeaturePictures() {
  for (int j = 0; j <= 3; ++j) {
    // Both name a picture (or none): anything else cannot be played.
    if (!numberAt(featurePictureRow(j), def_.featurePictures[j])) return false;
    // Zero passes and stands for no picture.
    if ((def_.featurePictures[j] < 0 || def_.featurePictures[j] > kMaxPictures) && !refuse(41)) return false;
    if (!numberAt(featurePictureOrderRow(j), def_.featurePictureOrder[j])) return false;
    if ((def_.featurePictureOrder[j] < 0 || def_.featurePictureOrder[j] > kMaxPictures) && !refuse(42)) return false;
  }
  NormaliseFeatureSlots(def_);
  return true;
}

// These values get no range check; only a missing, null or overflowing cell stops the read.
bool GameInputReader::readSavedDefaultSettings() {
  for (int e = 1; e <= kSavedDefaultSettingCount; ++e)
    if (!numberAt(savedDefaultSettingRow(e), def_.savedDefaultSettings[e])) return false;
  return true;
}

// Both text sets share the rules by number n; codeOffset keeps their error codes apart.
bool GameInputReader::readStrings(StringsArray& strings, int firstRow, int codeOffset) {
  for (int n = 1; n <= kStringCount; ++n)
    if (!textAt(firstRow + n - 1, strings[n]) || !checkString(strings[n], n, codeOffset)) return false;
  return true;
}

namespace {

// The longest text the rule allows: what the box's "max default values
// assumed" means for a text, so an oversized one never reaches the screen.
// A character pair is never cut in half.
void cutToLength(QString& text, int maxLength) {
  // The text must hold at least maxLength characters, as the last kept one is inspected. With a
  // limit of 10 and a high surrogate at index 9, the cut falls at 9.
  qsizetype length = maxLength;
  if (length > 0 && text[length - 1].isHighSurrogate()) --length;
  text.truncate(length);
}

}  // namespace

bool GameInputReader::checkString(QString& text, int n, int codeOffset) {
  const StringRule& rule = stringRule(n);
  // Such a text skips the length check as well.
  if (rule.characters == TextCheck::None) return true;
  const int mode = rule.characters == TextCheck::Path ? PathText : DisplayText;
  const bool lengthBad = text.size() > rule.maxLength;
  const bool charactersBad = !ValidateText(mode, text);
  // A text failing both checks brings up two boxes, and the rule decides which comes first.
  if (rule.charactersFirst && charactersBad && !report(rule.charactersCode + codeOffset)) return false;
  if (lengthBad && !report(rule.lengthCode + codeOffset)) return false;
  if (!rule.charactersFirst && charactersBad && !report(rule.charactersCode + codeOffset)) return false;
  // Cut only after the user has accepted the faults, so a cancel leaves the text at full length.
  if (lengthBad) cutToLength(text, rule.maxLength);
  return true;
}

}  // namespace tavlero
