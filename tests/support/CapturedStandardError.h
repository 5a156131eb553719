#pragma once
// What the program writes on its standard error while the object lives: the
// error stream goes into a scratch file, and back where it was at the end.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace tavlero::test {

class CapturedStandardError {
 public:
  CapturedStandardError() {
    if (!file_.open()) return;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ >= 0) ::dup2(file_.handle(), STDERR_FILENO);
  }
  ~CapturedStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;

  // Everything written so far.
  QString text() const {
    std::fflush(stderr);
    QFile written(file_.fileName());
    if (!written.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(written.readAll());
  }

 private:
  QTemporaryFile file_;
  int saved_ = -1;
};

}  // namespace tavlero::test
