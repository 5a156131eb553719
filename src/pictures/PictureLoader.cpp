#include "pictures/PictureLoader.h"

#include "pictures/DecoderProcess.h"
#include "pictures/OpenedPicture.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureRefusals.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>

namespace tavlero::pictures {
namespace {

bool insideProgramDirectory(const QString& location) {
  const QString directory = QFileInfo(programDirectory()).canonicalFilePath();
  return !location.isEmpty() && !directory.isEmpty() && location.startsWith(directory + QLatin1Char('/'));
}

// A file of the program is trusted to this process: decoded from the file
// that was opened and found inside the program directory.
LoadedPicture decodeHere(const OpenedPicture& file, const PictureLimits& limits, const PictureShown& shown) {
  QFile opened;
  if (!opened.open(file.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return {QImage(), opened.errorString()};
  return decodePicture(opened, file.path(), limits, shown);
}

// The user is told once in the session that outside pictures cannot be shown.
void tellOnceWhyNoHelper() {
  const QString notice = DecoderProcess::shared().takeNotice();
  if (!notice.isEmpty()) messages().show(notice, MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

bool shippedWithProgram(const QString& path) {
  return insideProgramDirectory(QFileInfo(path).canonicalFilePath());
}

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits, const PictureShown& shown,
                          PictureBudget* budget) {
  const OpenedPicture file(path);
  if (!file.isOpen()) return {QImage(), file.error()};
  const QByteArray digest = file.contentDigest();
  PictureRefusals& refusals = PictureRefusals::session();
  if (const auto known = refusals.find(file, digest, limits, shown)) return {QImage(), *known, true};
  if (budget && budget->spent()) return PictureBudget::spentRefusal();
  const PictureLimits allowed = budget ? budget->limitsFor(limits) : limits;

  LoadedPicture loaded = insideProgramDirectory(file.location())
                             ? decodeHere(file, allowed, shown)
                             : DecoderProcess::shared().decode(file.descriptor(), path, allowed, shown);
  tellOnceWhyNoHelper();
  // A refusal under limits the budget cut may be the budget's doing.
  if (!loaded.ok() && loaded.lasting && allowed == limits) refusals.remember(file, digest, limits, shown, loaded.error);
  if (budget && !budget->charge(loaded)) return PictureBudget::spentRefusal();
  return loaded;
}

}  // namespace tavlero::pictures
