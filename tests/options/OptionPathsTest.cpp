/*
 * Checks the rules for paths entered in the options: how long one may be, which folder a chosen
 * Hall of Fame file stands for, and where a file dialog starts. hallOfFameFolderFor has three
 * outcomes: a folder ending in "/", an empty text, or no value at all. Its refusals come with a
 * message box, apart from the one for a relative path, so the cases count boxes as well as compare
 * results. The program's data directory is imitated in a temporary folder that the environment
 * points to.
 */
#include "options/OptionPaths.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tavlero;
using namespace tavlero::options;

namespace {

// Both sides of the limit are tried: 100 characters pass silently, and 101 are refused with
// exactly one box.
TEST(OptionPaths, HundredCharactersIsTheLongestPath) {
  ScopedScriptedMessages boxes;
  EXPECT_TRUE(CheckPathLength(QString(100, 'p')));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(CheckPathLength(QString(101, 'p')));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith("The directory or file name is too long for this version"));
}

TEST(OptionPaths, HallOfFameFolderComesFromAHallfameFileOnly) {
  struct Case {
    QString chosen;
    // No value means that the choice is refused; an empty text is a result of its own, the
    // profile's own Hall of Fame.
    std::optional<QString> folder;
    int boxes;
  };
  // The folder alone is 1 + 100 + 1 = 102 characters, two over the limit, although the file name
  // is a valid one.
  const QString deep = "/" + QString(100, 'd') + "/Hallfame.kvx";
  const Case cases[] = {
      {"/home/ann/games/Hallfame.kvx", QString("/home/ann/games/"), 0},
      {"/home/ann/games/hallfame.KVX", QString("/home/ann/games/"), 0},
      {"/home/ann/games/../old/Hallfame.kvx", QString("/home/ann/old/"), 0},
      // Any other file would have given a folder cut at a random place.
      {"/home/ann/games/Notes.txt", std::nullopt, 1},
      {"/home/ann/x/Slotdata.kvx", std::nullopt, 1},
      {"Hallfame.kvx", std::nullopt, 0},  // relative: the current directory is no profile's identity
      // Too long to store: back to the profile's own Hall of Fame.
      {deep, QString(""), 1},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case keeps the boxes of earlier cases out of the count.
    ScopedScriptedMessages boxes;
    EXPECT_EQ(hallOfFameFolderFor(c.chosen), c.folder) << c.chosen.toStdString();
    EXPECT_EQ(static_cast<int>(boxes.shown.size()), c.boxes) << c.chosen.toStdString();
  }
}

// The program's own Hall of Fame, the empty one new profiles start from, is
// never chosen, even where its folder can be written or is reached otherwise.
TEST(OptionPaths, TheProgramsOwnHallOfFameIsRefused) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString data = root.path() + "/share/tavlero";
  // This creates the data folder along with its Default folder. No Hallfame.kvx is written
  // anywhere, so the answers rest on the folders and not on the file.
  ASSERT_TRUE(QDir().mkpath(data + "/Default"));
  ASSERT_TRUE(QDir().mkpath(root.path() + "/mine"));
  ASSERT_TRUE(QFile::link(data, root.path() + "/link to the data"));
  tavlero::test::ScopedEnvironment environment("TAVLERO_SHARE_DIR", QFile::encodeName(data));
  // The message suggests a place in the user's own data directory. Setting it here makes that path
  // predictable: the root, then "/home/tavlero/Hallfame.kvx".
  environment.set("XDG_DATA_HOME", QFile::encodeName(root.path() + "/home"));
  const struct {
    QString chosen;
    QString named;  // empty: taken
  } cases[] = {
      {data + "/Hallfame.kvx", data},
      {data + "/Default/Hallfame.kvx", data + "/Default"},
      {root.path() + "/link to the data/Hallfame.kvx", root.path() + "/link to the data"},
      {root.path() + "/mine/../share/tavlero/Hallfame.kvx", data},
      {root.path() + "/mine/Hallfame.kvx", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    ScopedScriptedMessages boxes;
    const std::optional<QString> folder = hallOfFameFolderFor(c.chosen);
    // The one folder outside the program's data is taken without a box, which shows that the
    // refusals do not hit everything under the root.
    if (c.named.isEmpty()) {
      EXPECT_EQ(folder, root.path() + "/mine/");
      EXPECT_TRUE(boxes.shown.empty());
      continue;
    }
    EXPECT_EQ(folder, std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The message names the folder the way it was chosen, so the link appears under its own name
    // even though its target is what gets it refused. A path with ".." is tidied first and appears
    // as the data folder.
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "The folder \"" + c.named.toStdString() +
                  "\" is part of the program's own data, which new profiles are copied from, so no Hall of Fame "
                  "is kept there. Please choose a Hallfame.kvx in a folder of yours, such as \"" +
                  root.path().toStdString() + "/home/tavlero/Hallfame.kvx\".");
  }
}

// A stored path without a folder part gives an empty text, just as an empty one does, so no
// starting folder is made up.
TEST(OptionPaths, StartingFolderOfAStoredPath) {
  EXPECT_EQ(startingFolder("/usr/share/sounds/ding.wav"), "/usr/share/sounds");
  EXPECT_EQ(startingFolder(""), "");
  EXPECT_EQ(startingFolder("ding.wav"), "");
}

}  // namespace
