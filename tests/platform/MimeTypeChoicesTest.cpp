// Whether a choice of the user's stands for the game files' type, read from
// the desktop's lists in GIO's order, each list given first first.

#include "platform/MimeTypeChoices.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavlero {
namespace {

// The type all the lists are searched for; a longer name that merely begins with it must not
// match, which one of the cases tries.
const QString kType = QStringLiteral("application/x-tavlero");
const QString kGame = QStringLiteral("tavlero-kvx.desktop");

// Reads each list by itself and folds it into one set of choices, in the order given. That order
// matters, because what an earlier list says about a program is not undone by a later one. With no
// lists at all, the choices stay as they were constructed.
bool leftToTheGame(const std::vector<QByteArray>& lists) {
  MimeTypeChoices choices;
  for (const QByteArray& list : lists) choices.follow(mimeTypeChoicesIn(list, kType));
  return choices.leaveDefaultTo(kGame);
}

// The game may take the default when no list names a default program, the game itself has not been
// removed, and no other program comes first among those added. Take the game added in one list and
// other.desktop in the next: the game comes first, so the answer is true. With other.desktop added
// alone it is false. Where other.desktop is removed in the first list, its addition in the second
// has no effect, and the answer is true again.
TEST(MimeTypeChoices, TheDefaultIsTheGamesToSetOnlyWhereNoChoiceOfTheUsersStands) {
  const struct {
    const char* name;
    std::vector<QByteArray> lists;
    bool leftToTheGame;
  } cases[] = {
      {"no list", {}, true},
      {"other types only", {"[Default Applications]\ntext/plain=editor.desktop\n[Added Associations]\ntext/plain=b;\n"},
       true},
      {"a default", {"[Default Applications]\napplication/x-tavlero=other.desktop\n"}, false},
      {"the game the default already", {"[Default Applications]\napplication/x-tavlero=tavlero-kvx.desktop\n"}, false},
      {"a default in a later list", {"", "[Default Applications]\napplication/x-tavlero=other.desktop;\n"}, false},
      {"the type named with no program", {"[Default Applications]\napplication/x-tavlero=;\n"}, true},
      {"another program added", {"[Added Associations]\napplication/x-tavlero=other.desktop;\n"}, false},
      {"another program added after the game",
       {"[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;other.desktop;\n"}, true},
      {"the game added in an earlier list, another in a later",
       {"[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n",
        "[Added Associations]\napplication/x-tavlero=other.desktop;\n"},
       true},
      {"the game removed", {"[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"}, false},
      {"another program removed", {"[Removed Associations]\napplication/x-tavlero=other.desktop;\n"}, true},
      // An earlier list's word stands over a later one's.
      {"the game added first, removed later",
       {"[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n",
        "[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"},
       true},
      {"another program removed first, added later",
       {"[Removed Associations]\napplication/x-tavlero=other.desktop;\n",
        "[Added Associations]\napplication/x-tavlero=other.desktop;\n"},
       true},
      {"a list that adds and removes the game keeps it",
       {"[Removed Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"
        "[Added Associations]\napplication/x-tavlero=tavlero-kvx.desktop;\n"},
       true},
      // In one list the last line of a key counts, and a group named twice is one.
      {"the last line of a key counts",
       {"[Added Associations]\napplication/x-tavlero=other.desktop;\napplication/x-tavlero=;\n"}, true},
      {"a group named twice",
       {"[Default Applications]\ntext/plain=a\n[Other]\napplication/x-tavlero=x\n[Default Applications]\n"
        " application/x-tavlero = other.desktop \r\n"},
       false},
      {"a type that only begins alike", {"[Default Applications]\napplication/x-tavlero2=other.desktop\n"}, true},
      {"a comment", {"[Default Applications]\n# application/x-tavlero=other.desktop\n"}, true},
  };
  // EXPECT rather than ASSERT, so one failing case does not hide the ones after it, and the name
  // tells which it was.
  for (const auto& c : cases) EXPECT_EQ(leftToTheGame(c.lists), c.leftToTheGame) << c.name;
}

// One path does not exist and the other is a folder, which cannot be read as a file. Both must
// count as lists without entries, not as errors.
TEST(MimeTypeChoices, ListsThatCannotBeReadSayNothing) {
  const QString missing = QStringLiteral("/nonexistent/mimeapps.list");
  const MimeTypeChoices choices = mimeTypeChoicesOf({missing, QStringLiteral("/")}, kType);
  // With all three parts empty the result equals that of having no list, for which the table above
  // expects the default to be left to the game.
  EXPECT_TRUE(choices.defaults.isEmpty() && choices.added.isEmpty() && choices.removed.isEmpty());
}

}  // namespace
}  // namespace tavlero
