#pragma once
// The end of a game at its limit: the limit named, the game marked over,
// the animation stopped, "End_of_Game" in the title box and the player
// congratulated.

#include <QString>

namespace tavlero::screen {

class Playdesk;

// The name of the limit reached: the first statistic equal to the game
// limit, else the name the caller gives.
QString NameReachedLimit(const QString& callerName, int cash);

class GameEnd {
 public:
  explicit GameEnd(Playdesk& desk);

  // Ends the game; name is the limit the caller found (it comes back as the
  // name shown).
  void EndGameOnLimit(QString& name);
  void ShowEndOfGame();

 private:
  Playdesk& desk_;
};

// The message of a game that reached its limit.
QString CongratulationsText(const QString& limitName, int gameLimit);

}  // namespace tavlero::screen
