#include "pictures/PictureLoader.h"

#include "pictures/DecoderProcess.h"
#include "pictures/OpenedPicture.h"
#include "pictures/PictureBudget.h"
#include "pictures/PictureReasons.h"
#include "pictures/PictureRefusals.h"
#include "pictures/ShippedPictures.h"
#include "platform/MessageService.h"

#include <QBuffer>
#include <QFileInfo>

namespace tavlero::pictures {
namespace {

// A picture of the program is trusted to this process: decoded from the
// bytes that were read and found to be the program's.
LoadedPicture decodeHere(QByteArray bytes, const QString& name, const PictureLimits& limits,
                         const PictureShown& shown) {
  QBuffer read(&bytes);
  read.open(QIODevice::ReadOnly);
  return decodePicture(read, name, limits, shown);
}

// The user is told why outside pictures cannot be shown, once for each cause.
void tellOnceWhyNoHelper() {
  const QString notice = DecoderProcess::shared().takeNotice();
  if (!notice.isEmpty()) messages().show(notice, MessageButtons::Ok, MessageIcon::Warning);
}

LoadedPicture decode(const OpenedPicture& file, const QByteArray& bytes, const QByteArray& digest,
                     const PictureLimits& limits, const PictureShown& shown) {
  if (isShippedPicture(digest)) return decodeHere(bytes, file.path(), limits, shown);
  LoadedPicture loaded = DecoderProcess::shared().decode(file.descriptor(), file.path(), limits, shown);
  tellOnceWhyNoHelper();
  return loaded;
}

// The window's budget refuses a picture cut short by what it had left: that
// says nothing of the picture, which another window may still show.
LoadedPicture budgetsRefusal(const LoadedPicture& loaded) {
  LoadedPicture refused = PictureBudget::spentRefusal();
  refused.processorMicroseconds = loaded.processorMicroseconds;
  return refused;
}

}  // namespace

LoadedPicture loadPicture(const QString& path, const PictureLimits& limits, const PictureShown& shown,
                          PictureBudget* budget) {
  const OpenedPicture file(path);
  if (!file.isOpen()) return file.refusal();
  const QByteArray bytes = file.smallContent();
  const QByteArray digest = bytes.isNull() ? QByteArray() : pictureDigest(bytes);
  PictureRefusals& refusals = PictureRefusals::session();
  if (const auto known = refusals.find(file, digest, limits, shown)) return {QImage(), *known, true};
  if (budget && budget->spent()) return PictureBudget::spentRefusal();
  const PictureLimits allowed = budget ? budget->limitsFor(limits) : limits;
  const bool cut = allowed != limits;

  LoadedPicture loaded = decode(file, bytes, digest, allowed, shown);
  if (!loaded.ok() && cut && loaded.overTime) loaded = budgetsRefusal(loaded);
  // Only a refusal for what the picture holds, under its own limits, is kept;
  // one for its processor time once it ran out a second time in the session.
  if (!loaded.ok() && !cut) {
    if (loaded.overTime) loaded.lasting = refusals.overran(file, digest, limits, shown, loaded.error);
    else if (loaded.lasting) refusals.remember(file, digest, limits, shown, loaded.error);
  }
  if (budget && !budget->charge(loaded)) return PictureBudget::spentRefusal();
  return loaded;
}

bool checkDecoder() {
  const bool available = DecoderProcess::shared().standing();
  tellOnceWhyNoHelper();
  return available;
}

QString cannotBeShown(const QString& path, const LoadedPicture& loaded) {
  QString why = loaded.error.isEmpty() ? reason::damaged() : loaded.error;
  why[0] = why[0].toLower();
  if (!why.endsWith(QLatin1Char('.'))) why += QLatin1Char('.');
  return QStringLiteral("%1 cannot be shown: %2").arg(QFileInfo(path).fileName(), why);
}

}  // namespace tavlero::pictures
