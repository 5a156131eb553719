#pragma once
// The program's sound effects: spin, bet change, money back, jackpot, the
// nine win sizes and the help chime, as wave files.

#include <QByteArray>
#include <QString>
#include <vector>

namespace tavlero::datagen {

struct NamedFile {
  QString name;
  QByteArray content;
};

std::vector<NamedFile> soundEffects();

}  // namespace tavlero::datagen
