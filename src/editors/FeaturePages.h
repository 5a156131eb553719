#pragma once
// What the picture-properties window's three feature pages show: which of
// their controls are shown, enabled and checked, and the values of their
// value labels. The feature rules change this state; the window draws it.

#include <array>

namespace tavlero {

struct FeatureControl {
  bool visible = true;
  bool enabled = false;
  bool checked = false;  // a check mark, or the chosen option of a row
};

// A value label that has never been given a value shows nothing.
constexpr int kBlankValue = -1;

// The pattern rows of "Free Spins (1)" and their options.
enum FreeSpinRow : int { PairsRow = 0, TriplesRow = 1, FoursRow = 2 };
enum FreeSpinChoice : int { NoFreeSpin = 0, StartingReels = 1, AnyReel = 2 };

struct FeaturePages {
  // "Free Games".
  FeatureControl chkenablefreegame{true, true, false};
  FeatureControl optfreegame123{false, false, false};
  FeatureControl optfreegameany{false, false, false};
  // 0..3 on "Free Games", 4..6 on "Free Spins (2)".
  std::array<FeatureControl, 7> mischkgamespin{{{true, false, false},
                                                 {true, false, false},
                                                 {false, false, false},
                                                 {false, false, false},
                                                 {true, true, false},
                                                 {true, true, false},
                                                 {true, true, false}}};
  // 0..3 on "Free Games", 4..7 on "Free Spins (2)".
  std::array<int, 8> lblgamspn{kBlankValue, kBlankValue, kBlankValue, kBlankValue,
                               kBlankValue, kBlankValue, kBlankValue, kBlankValue};
  std::array<bool, 8> lblgamspnEnabled{false, false, false, false, true, true, true, true};
  // The feature spin boxes: 0..3 "Free Games", 9..12 "Free Spins (2)" (4..8 are the prizes).
  std::array<bool, 13> spngamspnEnabled{false, false, false, false, false, false, false,
                                        false, false, true,  true,  true,  false};
  std::array<bool, 5> lblfreegameEnabled{};

  // "Free Spins (1)": per row the options none, starting reels, any reel;
  // exactly one of a row's options is chosen.
  std::array<std::array<FeatureControl, 3>, 3> spinOptions{{
      {{{true, true, true}, {true, true, false}, {true, true, false}}},
      {{{true, true, true}, {true, true, false}, {true, true, false}}},
      {{{true, true, true}, {true, true, false}, {true, true, false}}},
  }};
  std::array<FeatureControl, 5> chkspin{{{false, false, false},
                                         {false, false, false},
                                         {false, false, false},
                                         {false, false, false},
                                         {false, false, false}}};
  // The none options read "Select option on ... combinations".
  bool noneCaptionsSelect = false;

  int chosenSpinOption(int row) const {
    for (int v = 0; v < 3; ++v)
      if (spinOptions[row][v].checked) return v;
    return NoFreeSpin;
  }
  void chooseSpinOption(int row, int value) {
    for (int v = 0; v < 3; ++v) spinOptions[row][v].checked = v == value;
  }
};

}  // namespace tavlero
