// The options window's switches answer every way a user changes them (the
// space bar, the accessibility interface, a toggle), not only a mouse click,
// and the values their rules set raise no further rule.

#include "options/GenoptsFixture.h"
#include "support/ButtonChanges.h"

namespace tavlero::options::test {
namespace {

TEST_F(GenoptsFixture, BigPicturesAndWallpaperFollowEveryWayOfChangingThem) {
  for (tavlero::test::ButtonChange way : tavlero::test::kButtonChanges) {
    SCOPED_TRACE(tavlero::test::describe(way));
    const QString quotes = profile.path() + QLatin1Char('/');
    game().gameStrings[slot::quotesDirectory] = quotes;
    game().gameSettings[slot::bigPictures] = 0;
    game().gameSettings[slot::wallpaperColour] = -1;
    openOptions();
    ASSERT_TRUE(box(6)->isChecked());

    ASSERT_TRUE(tavlero::test::changeButton(box(3), way));  // "Big Pictures"
    EXPECT_EQ(game().gameSettings[slot::bigPictures], 1);
    EXPECT_FALSE(box(6)->isChecked()) << "\"Show Quotes\" goes off with big pictures";
    EXPECT_FALSE(box(6)->isEnabled());
    EXPECT_FALSE(box(7)->isEnabled());
    EXPECT_FALSE(button(5)->isEnabled());
    EXPECT_EQ(game().gameStrings[slot::quotesDirectory], quotes) << "the untick by the rule runs no rule of its own";
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_TRUE(tavlero::test::changeButton(option(1), way));  // "Use Wallpaper Colour"
    EXPECT_EQ(game().gameSettings[slot::wallpaperColour], 0);

    Genopts::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tavlero::options::test
