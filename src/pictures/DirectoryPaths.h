#pragma once
// Directories as the reel-picture window compares and stores them: one
// directory written two ways ("a/b", "a/b/", "a/./b", through a link) is the
// same directory, and a directory stored in the game may not pass the
// stored-path limit.

#include <QString>

namespace tavlero::pictures {

// The longest directory, trailing "/" included, the game database keeps.
inline constexpr int kStoredPathLimit = 100;

// The directory with exactly one trailing "/".
QString withSeparator(const QString& directory);

// The directory as the file system resolves it (links followed), with a
// trailing "/"; the cleaned absolute path when it does not exist.
QString resolvedDirectory(const QString& directory);

// True when both name one directory.
bool sameDirectory(const QString& a, const QString& b);

// True when path is the directory itself or lies below it.
bool directoryHolds(const QString& directory, const QString& path);

// True when the directory, with its trailing "/", fits the stored-path limit.
bool fitsStoredPathLimit(const QString& directory);

}  // namespace tavlero::pictures
