/*
 * Replaces a file through QSaveFile, naming the step that failed, and tells whether a file counts
 * as frozen.
 */
#include "platform/WholeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tavlero {

bool writeWholeFile(const QString& path, const QByteArray& content, QString& failure) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    failure = QStringLiteral("Cannot create the folder of ") + path;
    return false;
  }
  QSaveFile file(path);
  // After a short write commit() is never reached, and QSaveFile's destructor drops the temporary
  // file, leaving the old one.
  if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit()) return true;
  failure = QStringLiteral("Cannot write ") + path + QStringLiteral(": ") + file.errorString();
  return false;
}

bool readOnlyForUser(const QFileInfo& info) {
  const QFileDevice::Permissions writeBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  // Root can write even a file of mode 0444, so isWritable() alone would miss it.
  return !info.isWritable() || !(info.permissions() & writeBits);
}

}  // namespace tavlero
