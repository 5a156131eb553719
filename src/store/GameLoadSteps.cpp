#include "store/GameLoadSteps.h"

#include "helpers/SharedHelpers.h"
#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtDebug>
#include <algorithm>

namespace tavlero {
namespace {

using namespace slot;

const QString kGameFileClass = QStringLiteral("Tavlero");
const QString kGameFileExtension = QStringLiteral("kvx");

DesktopAssociation gameFileAssociation() {
  return DesktopAssociation(FileAssociation{{}, kGameFileClass, {}, kGameFileExtension, {}, false});
}

// Why the game files do not open with the game, and how the user can have
// them do so in a list the game may not change.
QString notDefaultNotice(const QString& why) {
  const DesktopAssociation gameFiles = gameFileAssociation();
  return QStringLiteral("Tavlero could not make itself the program that opens game files (.") + kGameFileExtension +
         QStringLiteral("). ") + why +
         QStringLiteral(" The game plays as usual. To have game files open with Tavlero, add the line \"") +
         gameFiles.mimeType() + QLatin1Char('=') + gameFiles.desktopEntryId() +
         QStringLiteral("\" to the group [Default Applications] of ") + gameFiles.defaultsListPath() +
         QLatin1Char('.');
}

QString executablePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return programDirectory() + QStringLiteral("/../../bin/tavlero");
}

// Empties the names in [first, first + count) whose files are gone; true when all were gone.
bool dropMissing(int first, int count) {
  auto& strings = game().gameStrings;
  bool allMissing = true;
  for (int n = first; n < first + count; ++n) {
    if (FileExists(strings[n]))
      allMissing = false;
    else
      strings[n].clear();
  }
  return allMissing;
}

}  // namespace

QString ProgramFileInPlaceOf(const QString& stored) {
  if (stored.isEmpty() || FileExists(stored)) return stored;
  const qsizetype cut = std::max(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
  const QString name = stored.mid(cut + 1);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return stored;
  const QString candidate = programDirectory() + QLatin1Char('/') + name;
  return FileExists(candidate) ? candidate : stored;
}

void FindMovedProgramFiles() {
  auto& strings = game().gameStrings;
  for (int s : {wallpaperBitmapPath, titleBitmapPath}) strings[s] = ProgramFileInPlaceOf(strings[s]);
  for (int s = soundFiles; s < soundFiles + kWaveFileCount; ++s) strings[s] = ProgramFileInPlaceOf(strings[s]);
  for (int s = midiFiles; s < midiFiles + kMidiFileCount; ++s) strings[s] = ProgramFileInPlaceOf(strings[s]);
}

namespace {

// The user hears of a default that could not be made where the game files
// are registered at the first start; a renewal at a later start only logs it.
void registerGameFiles(bool tellTheUser) {
  cRegistry registry;
  registry.CreateEXEAssociation(executablePath(), kGameFileClass, kGameFileClass, kGameFileExtension,
                                QStringLiteral("&Open"), false, QStringLiteral("&Print"), false,
                                QStringLiteral("&New"), false, QString(), 0);
  const QString why = registry.DefaultProgramFailure();
  if (why.isEmpty()) return;
  if (tellTheUser) messages().show(notDefaultNotice(why), MessageButtons::Ok, MessageIcon::Information);
  else qWarning("%s", qPrintable(notDefaultNotice(why)));
}

}  // namespace

void RegisterGameFiles() { registerGameFiles(true); }

void RenewOrphanedGameFileAssociation() {
  const DesktopAssociation written = gameFileAssociation();
  const QString named = written.writtenExecutable();
  // None written, or a bare name that a launcher looks up on its PATH: nothing to renew.
  if (named.isEmpty() || !QFileInfo(named).isAbsolute()) return;
  const QFileInfo program(named);
  if (!program.isFile() || !program.isExecutable()) {
    registerGameFiles(false);
    return;
  }
  // Registered by a build that did not make itself the files' default: the
  // files open with it once the user's list says so, unless the user chose
  // another program. A failure only leaves the files as they opened before.
  QString failure;
  if (!written.makeDefault(failure)) qWarning("%s", qPrintable(notDefaultNotice(failure)));
}

void ApplyFirstLoad() {
  auto& settings = game().gameSettings;
  // A failure has been reported by the association itself; the game plays
  // without it (there is no elevated retry here), and the next first load
  // tries again.
  if (settings[baseDataFlag] == 1) RegisterGameFiles();
  settings[newGameProfile] = 2;
  const bool partial =
      FileExists(game().gameStrings[wallpaperBitmapPath]) && settings[dataFormatVersion] < 4;
  ApplyDefaultProfile(false, partial);
  settings[newGameProfile] = 1;
  if (settings[speedClass] == 0) {
    cRegistry registry;
    settings[speedClass] = registry.MHZ();
  }
}

void DropMissingMediaFiles() {
  auto& settings = game().gameSettings;
  if (dropMissing(soundFiles, kWaveFileCount) && !SetDefaultWaveFiles()) settings[soundFlags] = 0;
  if (dropMissing(midiFiles, kMidiFileCount) && !SetDefaultMidiFiles()) settings[midiDevice] = 0;
}

}  // namespace tavlero
