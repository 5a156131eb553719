/*
 * Builds the caption from the parsed application version; a missing part reads as 0, so "2.5"
 * gives "Version 2.5.0".
 */
#include "app/ProgramVersion.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace tavlero {

QString ProgramVersionCaption() {
  const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  return QStringLiteral("Version %1.%2.%3")
      .arg(version.majorVersion())
      .arg(version.minorVersion())
      .arg(version.microVersion());
}

}  // namespace tavlero
