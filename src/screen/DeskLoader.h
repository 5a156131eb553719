#pragma once
// The game screen's Load: finds and reads the profile's game database (or
// keeps the game in memory), lays the screen out, settles the random
// sequence and the reel starts, fills the prize panel and the reels, dresses
// the controls, paints the background and the title, and hands over to the
// state machine. Success is told through handlersEnabled (-1).

#include <QString>

namespace tavlero::screen {

class DeskArrangement;
class Playdesk;

class DeskLoader {
 public:
  explicit DeskLoader(Playdesk& desk);
  ~DeskLoader();

  void Load();

 private:
  enum class Kind { Fresh, Reload, Keep, Other };

  bool locateDatabase();
  bool profilePlayable();
  bool readGame();
  bool renewSeed();
  void takeReelConfiguration();
  void countRestarts(bool changed);
  void startIntroMusic();
  void registerScatters();
  bool fillPrizePanel();
  void drawReelStarts();
  bool fontStage();
  bool dressAndShow();
  void paintBackground();
  void finishTitle();
  void fail(const QString& message);

  Playdesk& desk_;
  DeskArrangement* arrangement_;
  Kind kind_ = Kind::Fresh;
  bool dialogUsed_ = false;
};

// The open dialog's start: the program directory when the current directory
// lies inside it (a plain text test), else the current directory.
QString OpenDialogStartDirectory(const QString& currentDirectory, const QString& programDirectory);

// What refuses a profile whose folder cannot be written, and the way out.
QString ReadOnlyProfileText(const QString& folder);

// What refuses a profile in the program's own data (the folder new profiles
// are copied from), and the ways to play its machine: the default profile or
// a copy; where the game is installed in the user data directory, another
// install.
QString ProgramDataProfileText(const QString& folder);

}  // namespace tavlero::screen
