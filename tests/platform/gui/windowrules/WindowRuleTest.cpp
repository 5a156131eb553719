// The one rule for a tie of windows, as a table: what was heard (the player,
// the window manager, the root window's word on a showing), how the tie
// stands, and what the program does. Each row starts from the program's turn
// and plays what the window system says in the order it says it.
#include "platform/gui/windowrules/WindowRule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavlero::gui {
namespace {

// What the window system or the player says, in order, before the decision.
enum class Said {
  ProgramsWindowActivated,
  AnotherProgramActivated,
  PlayersInput,
  ShowingStarts,
  ShowingEnds,
};

struct Row {
  const char* name;
  std::vector<Said> said;
  TieHeard heard;
  TieNow tie;
  Deed deed;
};

TieHeard heardOf(bool TieHeard::*what) {
  TieHeard heard;
  heard.*what = true;
  return heard;
}

TieNow tieWith(bool TieNow::*what, bool TieNow::*also = nullptr) {
  TieNow tie;
  tie.*what = true;
  if (also) tie.*also = true;
  return tie;
}

const TieHeard kActivated = heardOf(&TieHeard::activated);
const TieHeard kBack = heardOf(&TieHeard::backInSight);
const TieHeard kBottomMinimised = heardOf(&TieHeard::bottomMinimised);
const TieHeard kOverMinimised = heardOf(&TieHeard::overMinimised);
const TieHeard kAsked = heardOf(&TieHeard::askedToTheFront);
const TieHeard kClosed = heardOf(&TieHeard::closedWhileActive);
const TieNow kInSight{};
const TieNow kOverDown = tieWith(&TieNow::overDown);
const TieNow kBottomDown = tieWith(&TieNow::bottomDown);
const TieNow kAllDown = tieWith(&TieNow::bottomDown, &TieNow::overDown);
const TieNow kHolding = tieWith(&TieNow::bottomHoldsInSight, &TieNow::bottomDown);
const TieNow kGreyed = tieWith(&TieNow::activeTakesNoKeys);
const TieNow kAwaitingTheKeys = tieWith(&TieNow::awaitsTheKeys);

std::string nameOf(Deed deed) {
  switch (deed) {
    case Deed::Leave: return "leave";
    case Deed::ShowAgain: return "show again";
    case Deed::BringBack: return "bring back";
    case Deed::HandOn: return "hand on";
  }
  return "?";
}

class TieRule : public ::testing::TestWithParam<Row> {};

TEST_P(TieRule, DoesWhatTheTableSays) {
  const Row& row = GetParam();
  PlayersTurn turn;
  turn.activated(true);
  for (const Said said : row.said) {
    switch (said) {
      case Said::ProgramsWindowActivated: turn.activated(true); break;
      case Said::AnotherProgramActivated: turn.activated(false); break;
      case Said::PlayersInput: turn.playersInput(); break;
      case Said::ShowingStarts: turn.showingStarted(); break;
      case Said::ShowingEnds: break;
    }
  }
  EXPECT_EQ(nameOf(DecideForTie(row.heard, row.tie, turn.programs())), nameOf(row.deed));
}

using S = Said;

INSTANTIATE_TEST_SUITE_P(
    Windows, TieRule,
    ::testing::Values(
        // A minimise: refused in the turn where the tie holds in sight, honoured elsewhere.
        Row{"TheFixedPanelMinimisedInTheTurn", {}, kBottomMinimised, kHolding, Deed::BringBack},
        Row{"APanelThatDoesNotHoldMinimisedInTheTurn", {}, kBottomMinimised, kAllDown, Deed::Leave},
        Row{"ADialogOverAPanelInSightMinimisedInTheTurn", {}, kOverMinimised, kOverDown, Deed::BringBack},
        Row{"ADialogOverAPanelGoneDownMinimisedInTheTurn", {}, kOverMinimised, kAllDown, Deed::Leave},
        Row{"TheFixedPanelMinimisedFromAnotherProgram", {S::AnotherProgramActivated}, kBottomMinimised, kHolding,
            Deed::Leave},
        Row{"ADialogMinimisedFromAnotherProgram", {S::AnotherProgramActivated}, kOverMinimised, kOverDown,
            Deed::Leave},
        Row{"TheFixedPanelMinimisedAsTheDesktopIsShown", {S::ShowingStarts}, kBottomMinimised, kHolding,
            Deed::Leave},
        // xfwm4 activates a window of the program, then starts the showing.
        Row{"TheFixedPanelActivatedThenMinimisedForAShowing",
            {S::ProgramsWindowActivated, S::ShowingStarts},
            [] {
              TieHeard heard = kBottomMinimised;
              heard.activated = true;
              return heard;
            }(),
            kHolding, Deed::Leave},
        // A showing the root never ends: the player's activation or input gives the turn back.
        Row{"APanelActivatedFromATaskBarWhileTheRootStillSaysShown",
            {S::ShowingStarts, S::ProgramsWindowActivated}, kActivated, kOverDown, Deed::BringBack},
        Row{"AGreyedPanelClickedWhileTheRootStillSaysShown",
            {S::ShowingStarts, S::ProgramsWindowActivated, S::PlayersInput}, kActivated, kGreyed, Deed::HandOn},
        Row{"AGreyedPanelActivatedByTheShowingsStart", {S::ProgramsWindowActivated, S::ShowingStarts}, kActivated,
            kGreyed, Deed::Leave},
        // The end of a showing: the keys only where the window manager gives the activation.
        Row{"TheTieBackWithNoActivationAsTheShowingEnds", {S::ShowingStarts, S::ShowingEnds}, kBack, kOverDown,
            Deed::ShowAgain},
        Row{"TheTieBackAsTheShowingEndsInAnotherProgram",
            {S::ShowingStarts, S::ShowingEnds, S::AnotherProgramActivated}, kBack, kOverDown, Deed::ShowAgain},
        Row{"TheTieBackAndActivatedAsTheShowingEnds",
            {S::ShowingStarts, S::ShowingEnds, S::ProgramsWindowActivated}, kActivated, kAwaitingTheKeys,
            Deed::BringBack},
        Row{"ATieThatDidNotHoldTheKeysActivatedAfterTheShowing",
            {S::ShowingStarts, S::ShowingEnds, S::ProgramsWindowActivated}, kActivated, kInSight, Deed::Leave},
        Row{"TheTieAllInSightAsTheShowingEnds", {S::ShowingStarts, S::ShowingEnds}, kBack, kInSight, Deed::Leave},
        // A window brought back, by whoever: the dialog is never stranded.
        Row{"ThePanelBackWithItsDialogDownFromAnotherProgram", {S::AnotherProgramActivated}, kBack, kOverDown,
            Deed::ShowAgain},
        Row{"ThePanelBackWithItsDialogDownInTheTurn", {}, kBack, kOverDown, Deed::BringBack},
        Row{"ThePanelActivatedWithItsDialogDown", {S::ProgramsWindowActivated}, kActivated, kOverDown,
            Deed::BringBack},
        Row{"ThePanelBroughtBackOutOfTheTurnThenClicked", {S::AnotherProgramActivated, S::ProgramsWindowActivated},
            kActivated, kAwaitingTheKeys, Deed::BringBack},
        Row{"ADialogBackOverAPanelStillDown", {S::AnotherProgramActivated}, kBack, kBottomDown, Deed::ShowAgain},
        // Activations in sight.
        Row{"AGreyedPanelActivated", {S::ProgramsWindowActivated}, kActivated, kGreyed, Deed::HandOn},
        Row{"AGreyedPanelActivatedAfterAnotherProgramTookTheKeys",
            {S::AnotherProgramActivated}, kActivated, kGreyed, Deed::Leave},
        Row{"APanelInUseActivated", {S::ProgramsWindowActivated}, kActivated, kInSight, Deed::Leave},
        // The window active over another closed: the turn was taken as it closed.
        Row{"TheActiveDialogClosed", {}, kClosed, kInSight, Deed::HandOn},
        Row{"TheActiveDialogClosedAndAnotherProgramGivenTheKeys", {S::AnotherProgramActivated}, kClosed, kInSight,
            Deed::HandOn},
        // The program's own asking to the front.
        Row{"AWindowAskedToTheFrontInTheTurn", {S::PlayersInput}, kAsked, kAllDown, Deed::BringBack},
        Row{"AWindowAskedToTheFrontAsATaskEndsElsewhere", {S::AnotherProgramActivated}, kAsked, kAllDown,
            Deed::Leave},
        Row{"AWindowAskedToTheFrontWhileTheDesktopIsShown", {S::ShowingStarts}, kAsked, kAllDown, Deed::Leave}),
    [](const auto& info) { return std::string(info.param.name); });

// The turn follows the last word, in the order it was said.
TEST(PlayersTurnTest, FollowsTheLastWordOfTheWindowSystemAndThePlayer) {
  PlayersTurn turn;
  EXPECT_FALSE(turn.programs()) << "no window of the program has been active yet";
  turn.activated(true);
  EXPECT_TRUE(turn.programs());
  turn.showingStarted();
  EXPECT_FALSE(turn.programs());
  turn.playersInput();
  EXPECT_TRUE(turn.programs()) << "the player's input gives the turn back whatever the root says";
  turn.activated(false);
  EXPECT_FALSE(turn.programs());
}

}  // namespace
}  // namespace tavlero::gui
