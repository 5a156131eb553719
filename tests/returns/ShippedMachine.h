/*
 * Copies the shipped data files into a temporary profile, points the global store at it and runs
 * the normal load, then hands the loaded definition to the caller.
 */
#pragma once
// The machine that ships with the program, read from a copy of its game
// database the way the game loads it.

#include "platform/MessageService.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace tavlero::testing {

// Returns false with the machine untouched when a folder or copy fails; after a failed load the
// machine holds whatever was read.
inline bool LoadShippedMachine(GameDefinition& machine) {
  const QString shipped = QDir::cleanPath(QStringLiteral(TAVLERO_TEST_DATA_DIR "/../../data/share/Default"));
  QTemporaryDir profile, home;
  if (!profile.isValid() || !home.isValid()) return false;
  QDirIterator files(shipped, QDir::Files);
  while (files.hasNext()) {
    const QString from = files.next();
    if (!QFile::copy(from, profile.filePath(files.fileName()))) return false;
    // A copy takes over the permissions of its source, so one from a read-only folder is made
    // writable here.
    QFile::setPermissions(profile.filePath(files.fileName()), QFile::ReadOwner | QFile::WriteOwner);
  }
  tavlero::test::ScopedEnvironment environment;
  environment.set("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
  environment.set("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
  ScopedScriptedMessages boxes;
  storeState().dataDirPrefix = profile.path() + QLatin1Char('/');
  // The load fills these globals, so both start empty and nothing from an earlier test mixes in.
  game() = GameDefinition{};
  play() = PlayState{};
  const bool loaded = LoadGameInputs();
  machine = game();
  game() = GameDefinition{};
  return loaded;
}

}  // namespace tavlero::testing
