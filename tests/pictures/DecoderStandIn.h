#pragma once
// The shared picture decoder pointed at a helper that misbehaves on purpose
// (tests/pictures/stand_in), or at a program that is not there, for the
// lifetime of the object; the real helper again after.

#include "pictures/DecoderProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tavlero::pictures::test {

class DecoderStandIn {
 public:
  // `mode`: what the stand-in does (see its main.cpp); nullptr: no program at all.
  explicit DecoderStandIn(const char* mode) {
    if (mode) {
      set("TAVLERO_STAND_IN_MODE", mode);
      set("TAVLERO_STAND_IN_STARTS", QFile::encodeName(startsFile()));
      program_ = QFileInfo(decoderProgramPath()).dir().filePath(QStringLiteral("stand-in-picture-decoder"));
    } else {
      program_ = scratch_.filePath(QStringLiteral("tavlero-picture-decoder"));
    }
    DecoderProcess::shared().setProgram(program_);
  }
  ~DecoderStandIn() {
    DecoderProcess::shared().setProgram(QString());
    qunsetenv("TAVLERO_STAND_IN_MODE");
    qunsetenv("TAVLERO_STAND_IN_STARTS");
  }
  DecoderStandIn(const DecoderStandIn&) = delete;
  DecoderStandIn& operator=(const DecoderStandIn&) = delete;

  const QString& program() const { return program_; }
  // How many times the stand-in was started.
  int starts() const {
    QFile file(startsFile());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return int(file.readAll().count('\n'));
  }

 private:
  QString startsFile() const { return scratch_.filePath(QStringLiteral("starts")); }
  static void set(const char* name, const QByteArray& value) { qputenv(name, value); }

  QTemporaryDir scratch_;
  QString program_;
};

}  // namespace tavlero::pictures::test
