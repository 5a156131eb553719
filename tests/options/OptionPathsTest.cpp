#include "options/OptionPaths.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

using namespace tavlero;
using namespace tavlero::options;

namespace {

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
    std::optional<QString> folder;
    int boxes;
  };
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
    ScopedScriptedMessages boxes;
    EXPECT_EQ(hallOfFameFolderFor(c.chosen), c.folder) << c.chosen.toStdString();
    EXPECT_EQ(static_cast<int>(boxes.shown.size()), c.boxes) << c.chosen.toStdString();
  }
}

TEST(OptionPaths, StartingFolderOfAStoredPath) {
  EXPECT_EQ(startingFolder("/usr/share/sounds/ding.wav"), "/usr/share/sounds");
  EXPECT_EQ(startingFolder(""), "");
  EXPECT_EQ(startingFolder("ding.wav"), "");
}

}  // namespace
