#pragma once
// Path checks of the options window. Profiles store paths of at most 100
// characters; a longer one is refused with a message rather than stored and
// rejected at the next load.

#include <QString>
#include <optional>

namespace tavlero::options {

constexpr int kMaxStoredPathLength = 100;

// True when the path fits; otherwise the message box is shown and false.
bool CheckPathLength(const QString& path);

// The Hall of Fame folder of a chosen file: its absolute folder with a
// trailing "/", only when the file is named Hallfame.kvx (any case). A folder
// longer than a stored path may be gives "" (the profile's own Hall of Fame)
// after the length message. nullopt when refused (a message was shown, except
// for a relative name): the folder stays as it was. The program's own data is
// refused: nothing is written there.
std::optional<QString> hallOfFameFolderFor(const QString& chosenFile);

// What refuses a Hall of Fame in the program's own data.
QString ProgramDataHallOfFameText(const QString& folder);

// The folder a file dialog starts in for a stored path: the path's absolute
// folder, or empty when there is none.
QString startingFolder(const QString& storedPath);

// The folder of the quotes library every profile may share, with its "/":
// the user's copy of the program's library, as the program directory is
// read-only once installed.
QString baseQuotesDirectory();

}  // namespace tavlero::options
