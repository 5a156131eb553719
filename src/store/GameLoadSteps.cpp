#include "store/GameLoadSteps.h"

#include "helpers/SharedHelpers.h"
#include "platform/CRegistry.h"
#include "platform/DesktopAssociation.h"
#include "platform/MessageService.h"
#include "platform/ProgramLog.h"
#include "platform/ProgramPaths.h"
#include "store/DefaultProfiles.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QCoreApplication>
#include <QFileInfo>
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
// them do so in a list the game may not change. The line to copy stands on
// a line of its own, so that the box never breaks it.
QString notDefaultNotice(const QString& why) {
  const DesktopAssociation gameFiles = gameFileAssociation();
  const QString list = gameFiles.defaultsListPath();
  const QString told = QStringLiteral("Tavlero could not make itself the program that opens game files (.") +
                       kGameFileExtension + QStringLiteral("). ") + why +
                       QStringLiteral(" The game plays as usual. To have game files open with Tavlero, ");
  if (QFileInfo(list).isDir())
    return told + QStringLiteral("move that folder away: the game then makes itself their program at its next start.");
  return told + QStringLiteral("add this line to the group [Default Applications] of ") + list +
         QStringLiteral(":\n\n") + gameFiles.mimeType() + QLatin1Char('=') + gameFiles.desktopEntryId();
}

// A registration that could not be written, with what to do about it.
QString unregisteredNotice(const QString& why) {
  return QStringLiteral("Tavlero could not register game files (.") + kGameFileExtension +
         QStringLiteral(") with your desktop, so they do not open with the game. ") + why +
         QStringLiteral(" The game plays as usual, and registers them at its first start after that.");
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

// The first load tells the user why the game files do not open with the
// game; the same check at every other start only logs it.
void registerGameFiles(bool tellTheUser) {
  cRegistry registry;
  registry.CreateEXEAssociation(executablePath(), kGameFileClass, kGameFileClass, kGameFileExtension,
                                QStringLiteral("&Open"), false, QStringLiteral("&Print"), false,
                                QStringLiteral("&New"), false, QString(), 0);
  QString notice;
  if (!registry.RegistrationFailure().isEmpty()) notice = unregisteredNotice(registry.RegistrationFailure());
  else if (!registry.DefaultProgramFailure().isEmpty()) notice = notDefaultNotice(registry.DefaultProgramFailure());
  if (notice.isEmpty()) return;
  if (tellTheUser) messages().show(notice, MessageButtons::Ok, MessageIcon::Information);
  else qCWarning(programLog, "%s", qPrintable(notice));
}

}  // namespace

void RegisterGameFiles() { registerGameFiles(true); }

void KeepGameFilesRegistered() { registerGameFiles(false); }

void ApplyFirstLoad() {
  auto& settings = game().gameSettings;
  // A failure is told in words; the game plays without the registration
  // (there is no elevated retry here), and every later start tries again.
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
