/*
 * Checks the rule behind the text boxes of the options: a text is cut to its box's limit and
 * stored, or refused with the slot left alone. applyTextRule reports whether it accepted the text,
 * what the box should show and a tooltip when it had to cut. The winning caption is the special
 * case, as its slot also depends on the prize range.
 */
#include "options/OptionTextRule.h"
#include "store/SettingSlots.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::options;

namespace {

// Limits are met from both sides: 20 characters fit a button title without a tooltip, while 21 are
// cut to 20 and explained. An empty text and one holding a tab are refused.
TEST(OptionTextRule, LimitsCutsAndRefusals) {
  const QString twentyOne(21, QLatin1Char('x'));
  const QString thirtyOne(31, QLatin1Char('y'));
  struct Case {
    int box;
    QString typed;
    int slotNumber;
    bool accepted;
    QString stored;
    QString tooltip;
  };
  const Case cases[] = {
      {0, "Lucky Sevens", slot::gameTitle, true, "Lucky Sevens", ""},
      {3, "Ann", slot::playerName, true, "Ann", ""},
      {1, QString(20, 'a'), slot::spinButtonTitle, true, QString(20, 'a'), ""},
      {2, twentyOne, slot::betButtonTitle, true, QString(20, 'x'), "20 Characters or less"},
      {4, QString(30, 'w'), slot::welcomeMessage, true, QString(30, 'w'), ""},
      {7, thirtyOne, slot::jackpotCaption, true, QString(30, 'y'), "30 Characters or less"},
      {8, "Big Win!", slot::winCaptions + 4, true, "Big Win!", ""},
      {0, "", slot::gameTitle, false, "stored", ""},
      {5, QString::fromUtf8("tab\there"), slot::spinPrompt, false, "stored", ""},
  };
  for (const Case& c : cases) {
    StringsArray strings;
    // A known text is put in the slot first, so a refusal can be told from a write of nothing.
    strings[c.slotNumber] = "stored";
    // The range 4 matters to box 8 alone, whose caption goes to winCaptions + 4.
    const TextRuleResult r = applyTextRule(c.box, c.typed, 4, strings);
    EXPECT_EQ(r.accepted, c.accepted) << c.box << " " << c.typed.toStdString();
    EXPECT_EQ(strings[c.slotNumber], c.stored) << c.box;
    // What the box shows is what is stored.
    EXPECT_EQ(r.shown, strings[c.slotNumber]) << c.box;
    EXPECT_EQ(r.tooltip, c.tooltip) << c.box;
  }
}

TEST(OptionTextRule, WinningCaptionFollowsThePrizeRange) {
  StringsArray strings;
  // The ranges 0 to 8 each have a caption slot. Range 9 has none, so textBoxSlot gives -1 and the
  // rule refuses the text instead of writing past the captions.
  for (int range = 0; range <= 8; ++range) {
    applyTextRule(8, QStringLiteral("Range %1").arg(range), range, strings);
    EXPECT_EQ(strings[slot::winCaptions + range], QStringLiteral("Range %1").arg(range));
  }
  EXPECT_EQ(textBoxSlot(8, 9), -1);
  EXPECT_FALSE(applyTextRule(8, "x", 9, strings).accepted);
  EXPECT_FALSE(applyTextRule(9, "x", 0, strings).accepted);  // the wave box has no text rule
}

}  // namespace
