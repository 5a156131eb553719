#include "store/SettingRules.h"

#include "store/SettingSlots.h"

#include <initializer_list>

namespace tavlero {
namespace {

using namespace slot;

struct UpperCheck {
  int code;
  int limit;
  int replacement;
  std::initializer_list<int> slots;
  bool magnitude = false;
};

// Upper checks made when the file is loaded: code, highest accepted value,
// replacement, slots.
const UpperCheck kUpperChecks[] = {
    {9, 1, 1, {1, 9, 14, 37, 44, 45, 46, 156, 183, 184, 189, 190, 193, 195}},
    {10, 5, 5, {3}},
    {10, 6, 5, {192}},  // layout 5; 6 once its return was computed under the current pay rules
    {11, 8, 7, {187}, true},
    {12, 2, 2, {153, 157, 158}},
    {13, 3, 3, {4, 5, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 160, 186}},
    {14, 9999, 9999, {19, 30, 32, 34, 43}},
    {15, 4, 4, {6, 7, 8}},
    {16, 15, 15, {10, 11, 151}},
    {17, 10, 10, {12, 15, 20, 21, 22, 23, 24, 25}},
    {18, 300, 300, {13}},
    {19, 9, 9, {17, 180, 182}},
    {20, 20000, 20000, {18}},
    {21, 30030, 30030, {89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103}},
    {22, 50000000, 50000000, {35, 152}},
    {23, 6, 6, {36}},
    {24, 72, 59, {38, 39, 194}},
    {25, 23, 23, {40}},
    {26, 31, 28, {41}},
    {27, 12, 12, {42}},
    {28, 500500, 500500, {155}},
};

struct Default {
  int slot;
  int value;
};

// The generic default profile's settings (written unless applied as partial).
// Slot 181 takes the value of 179 and is set by the profile code itself.
// Every text colour reads on the shipped pale wallpaper (news.jpg) with a
// contrast of at least 3:1: the two-of-a-kind text, the highlight of won
// labels, the text highlight and the winning-line colour are the deeper
// shades of light lavender, yellow, pink and salmon, which did not.
const Default kGenericDefaults[] = {
    {1, 1}, {3, 2}, {4, 1}, {5, 0}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 10},
    {12, 1}, {14, 0},
    {20, 1}, {21, 1}, {22, 2}, {23, 5}, {24, 0}, {25, 0},
    {36, 0}, {37, 1}, {44, 0}, {45, 0}, {46, 0}, {47, 100000000},
    {155, 250}, {157, 1}, {158, 1}, {159, 0}, {160, 2},
    {161, -1}, {162, -1},
    {163, 0x933EA2}, {164, 0xC26D74},
    {165, 0xF093CD}, {166, 0xF0B96F}, {167, 0xA6F15A}, {168, 0x86ABCA}, {169, 0xC9C7B6},
    {170, 0x7891D}, {171, 0x4040}, {172, 0x808080}, {173, 0xA03030}, {174, 0x555044},
    {175, 0x40C0}, {176, 0xDC5000}, {177, 0xB000B0}, {178, 0x2020D0}, {179, 0x4040},
    {180, 6}, {182, 6}, {183, 0}, {184, 0},
    {186, 3}, {187, -1}, {189, 0}, {193, 1}, {195, 1},
};

constexpr std::array<int, 64> kSavedProfileSlots = {
    1, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 19, 20, 21, 22, 23, 24, 25, 36, 37, 44, 45,
    46, 47, 152, 153, 155, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171,
    172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 189, 190, 193, 194,
    195, 196};

std::array<SettingRule, 201> buildSettingRules() {
  std::array<SettingRule, 201> rules{};
  for (int s = 0; s <= 200; ++s) rules[s].slot = s;
  rules[screenFlowState].stored = false;
  for (const UpperCheck& check : kUpperChecks) {
    for (int s : check.slots) {
      rules[s].upperLimit = check.limit;
      rules[s].errorCode = check.code;
      rules[s].replacement = check.replacement;
      rules[s].checksMagnitude = check.magnitude;
    }
  }
  for (int s : {sameSeedRestarts, newSeedRestarts, monteCarloSpins, wallpaperColour, titleBackColour,
                midiDevice, backgroundMidiOrder})
    rules[s].negative = NegativeRule::Allowed;
  // Only 1..5 name one of the five bet multipliers; anything else would read
  // the slots after them as a bet.
  rules[betMultiplierIndex].upperLimit = 5;
  rules[betMultiplierIndex].lowerLimit = 1;
  rules[betMultiplierIndex].replacement = 1;
  rules[returnWhole].negative = NegativeRule::MadePositive;
  rules[lastQuoteIndex].negative = NegativeRule::ZeroedSilently;
  for (const Default& d : kGenericDefaults) rules[d.slot].genericDefault = d.value;
  for (int s : kSavedProfileSlots) rules[s].inSavedProfile = true;
  return rules;
}

std::array<StringRule, 101> buildStringRules() {
  std::array<StringRule, 101> rules{};
  for (int s = 0; s <= 100; ++s) rules[s].slot = s;
  auto path = [&](int s) {
    rules[s].characters = TextCheck::Path;
    rules[s].maxLength = 100;
    rules[s].lengthCode = 46;
    rules[s].charactersCode = 47;
  };
  for (int s = 1; s <= 4; ++s) path(s);
  for (int s = 9; s <= 12; ++s) path(s);
  for (int s = soundFiles; s <= 50; ++s) {
    path(s);
    rules[s].emptiedWhenMissing = true;
  }
  for (int s = 5; s <= 8; ++s) {
    rules[s].characters = TextCheck::Display;
    rules[s].maxLength = 20;
    rules[s].lengthCode = 44;
    rules[s].charactersCode = 45;
  }
  for (int s = 13; s <= 25; ++s) {
    rules[s].characters = TextCheck::Display;
    rules[s].maxLength = 30;
    rules[s].lengthCode = 49;
    rules[s].charactersCode = 48;
    rules[s].charactersFirst = true;
  }
  return rules;
}

}  // namespace

const std::array<SettingRule, 201>& settingRules() {
  static const auto rules = buildSettingRules();
  return rules;
}

const std::array<int, 64>& savedProfileSlots() { return kSavedProfileSlots; }

int settingWithinLimits(int slot, int value) {
  const SettingRule& rule = settingRule(slot);
  if (value < 0) {
    if (rule.negative == NegativeRule::MadePositive) value = settingMagnitude(value);
    else if (rule.negative != NegativeRule::Allowed) value = 0;
  }
  const int checked = rule.checksMagnitude ? settingMagnitude(value) : value;
  if ((rule.upperLimit && checked > *rule.upperLimit) || (rule.lowerLimit && value < *rule.lowerLimit))
    value = rule.replacement;
  return value;
}

const std::array<StringRule, 101>& stringRules() {
  static const auto rules = buildStringRules();
  return rules;
}

}  // namespace tavlero
