#pragma once
// The shared picture decoder pointed at a helper that misbehaves on purpose
// (tests/pictures/stand_in), or at a program that is not there, and started
// as the system would or through a stand-in spawn, for the lifetime of the
// object; the real helper, started by the system, again after. Meanwhile the
// decoder's clock stands still unless the test moves it, and its pauses
// between two starts are noted, not slept: what the decoder does after a wait
// never depends on how fast the machine is.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderProcess.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

namespace tavlero::pictures::test {

class DecoderStandIn {
 public:
  // `mode`: what the stand-in does (see its main.cpp); nullptr: no program at
  // all. `startWait`: how long a start may take before it is ready.
  explicit DecoderStandIn(const char* mode,
                          std::chrono::milliseconds startWait = std::chrono::milliseconds(kDecoderStartMilliseconds)) {
    if (mode) {
      environment_.set("TAVLERO_STAND_IN_MODE", mode);
      environment_.set("TAVLERO_STAND_IN_STARTS", QFile::encodeName(startsFile()));
      program_ = QFileInfo(decoderProgramPath()).dir().filePath(QStringLiteral("stand-in-picture-decoder"));
    } else {
      program_ = scratch_.filePath(QStringLiteral("tavlero-picture-decoder"));
    }
    DecoderProcess::shared().setProgram(program_);
    DecoderProcess::shared().setStartWait(startWait);
    DecoderProcess::shared().setClock([this] { return now_; });
    DecoderProcess::shared().setPause([this](std::chrono::milliseconds pause) { pauses_.push_back(pause); });
    startedBefore_ = DecoderProcess::shared().helpersStarted();
  }
  ~DecoderStandIn() {
    DecoderProcess::shared().setClock(nullptr);
    DecoderProcess::shared().setPause(nullptr);
    DecoderProcess::shared().setSpawn(nullptr);
    DecoderProcess::shared().setProgram(QString());
    DecoderProcess::shared().setStartWait(std::chrono::milliseconds(kDecoderStartMilliseconds));
  }
  DecoderStandIn(const DecoderStandIn&) = delete;
  DecoderStandIn& operator=(const DecoderStandIn&) = delete;

  const QString& program() const { return program_; }
  // Every start goes through `spawn` instead of the system's posix_spawn.
  void spawnWith(DecoderProcess::Spawn spawn) { DecoderProcess::shared().setSpawn(spawn); }
  // How many times the game started the stand-in: counted by the game as it
  // spawns it, so that a start killed before the stand-in's own main counts.
  int starts() const { return int(DecoderProcess::shared().helpersStarted() - startedBefore_); }
  // Moves the decoder's clock on.
  void wait(std::chrono::milliseconds time) { now_ += time; }
  // The pauses the decoder took between two starts, in order.
  const std::vector<std::chrono::milliseconds>& pauses() const { return pauses_; }

 private:
  // Where the stand-in counts its own starts (its killed-once mode needs it).
  QString startsFile() const { return scratch_.filePath(QStringLiteral("starts")); }

  QTemporaryDir scratch_;
  tavlero::test::ScopedEnvironment environment_;
  QString program_;
  std::uint32_t startedBefore_ = 0;
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::now();
  std::vector<std::chrono::milliseconds> pauses_;
};

}  // namespace tavlero::pictures::test
