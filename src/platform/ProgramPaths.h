#pragma once
// Where the program finds its own read-only data and where it keeps the
// user's files.
//
// The program directory holds what ships with the program (pictures, sounds,
// music, help pages, the pristine databases); it is <exe dir>/../share/tavlero,
// which is also where the build tree keeps its copy. The user data directory,
// $XDG_DATA_HOME/tavlero, receives every file the program writes outside a
// profile, seeded from the program directory the first time it is needed.

#include <QString>

namespace tavlero {

// The program directory, without a trailing "/". TAVLERO_SHARE_DIR overrides
// it (tests, running from an unusual place).
QString programDirectory();

// True when `path` is the program directory or lies inside it, however it is
// written (through a link, with "..", on another mount of the same folder).
// What ships is where new profiles come from: it is never played or written.
bool liesInProgramDirectory(const QString& path);

// The user data directory, without a trailing "/" (not created here).
QString userDataDirectory();

// The default profile inside the user data directory.
QString defaultProfileDirectory();

// The help page of a help context (0 = the default topic); a context that
// has no page of its own gets the default topic.
QString helpPagePath(int context);

// Copies relativePath from the program directory into the user data directory
// when the user's copy is missing. Returns the user's copy, or an empty text
// (and error) when there is none and it could not be made. An existing user
// file is never touched.
QString seedUserFile(const QString& relativePath, QString* error = nullptr);

// The same for any directory: copies the program directory's file `name` into
// `directory` when that holds no file of the name. Returns the copy in
// `directory`, or an empty text (and error) when there is none.
QString seedProgramFile(const QString& name, const QString& directory, QString* error = nullptr);

// Copies the shipped default profile to <user data>/Default when that holds no
// Slotdata.kvx yet, together with the shared databases. The profile also gets
// its own copy of the program's quotes library when it has none, as a profile
// kept in the program directory had. Files already there are kept. Nothing is
// copied when the default profile lies in the program directory (the program
// installed where it keeps the user's files). Returns false with error set
// when a copy could not be made.
// The profile is copied whole into a folder beside its place and renamed into
// it (a folder already there gets the files it lacks, Slotdata.kvx last), so
// a copy that fails or is killed midway leaves no profile that looks made;
// the next call clears what a killed copy left. Only one process may call it
// at a time: start-up holds the single-instance guard first.
bool seedDefaultProfile(QString* error = nullptr);

// Copies every file of the directory `from` (recursively) into `to`, keeping
// files that exist in `to`. Each file is written under a temporary name and
// renamed, so no half-written file is left under its real name.
bool copyMissingFiles(const QString& from, const QString& to, QString* error = nullptr);

}  // namespace tavlero
