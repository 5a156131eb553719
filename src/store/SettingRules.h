#pragma once
// The one table of what each gameSettings and gameStrings slot accepts when a
// game database is loaded, its generic default and whether it belongs to the
// saved default profile. The loader, the default profiles and the editors all
// read it.

#include <array>
#include <limits>
#include <optional>

namespace tavlero {

enum class NegativeRule {
  Refused,            // reported with code 8, replaced by 0 on OK
  Allowed,
  MadePositive,       // the stored return: negated while altered, read back positive
  ZeroedSilently,     // replaced by 0 without a message
};

struct SettingRule {
  int slot = 0;
  bool stored = true;                // slot 0 is run-time only
  std::optional<int> upperLimit;     // none = no upper check
  bool checksMagnitude = false;      // the upper check is on the absolute value
  std::optional<int> lowerLimit;     // checked like the upper limit, with the same code and replacement
  int errorCode = 0;                 // reported when the upper check fails
  int replacement = 0;               // written on OK
  NegativeRule negative = NegativeRule::Refused;
  std::optional<int> genericDefault; // none = the generic profile keeps it
  bool inSavedProfile = false;       // one of the 64 packed by the saved default profile
};

constexpr int kNegativeErrorCode = 8;
constexpr int kQuoteCountCeiling = 32767;

const std::array<SettingRule, 201>& settingRules();
inline const SettingRule& settingRule(int slot) { return settingRules()[slot]; }

// The size of value without its sign. The most negative int has no positive
// counterpart and counts as the largest one.
inline int settingMagnitude(int value) {
  if (value == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
  return value < 0 ? -value : value;
}

// value as the load would accept it had the user answered OK to every box
// (for values that reach a slot without the load's questions).
int settingWithinLimits(int slot, int value);

// Slots of the saved default profile in their packing order (64 of them).
const std::array<int, 64>& savedProfileSlots();

enum class TextCheck { None, Path, Display };

struct StringRule {
  int slot = 0;
  TextCheck characters = TextCheck::None;
  int maxLength = 0;          // 0 = not checked
  int lengthCode = 0;
  int charactersCode = 0;
  bool charactersFirst = false;  // the character check is made before the length check
  bool emptiedWhenMissing = false;  // a file name whose file is gone is emptied at load
};

// Saved default strings report the live string's code plus this.
constexpr int kSavedStringCodeOffset = 6;

const std::array<StringRule, 101>& stringRules();
inline const StringRule& stringRule(int slot) { return stringRules()[slot]; }

}  // namespace tavlero
