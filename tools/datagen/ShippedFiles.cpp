/*
 * Collects the shipped pictures, music, sounds and help pages in memory, then writes them to a
 * directory or compares them with what is there. shippedFiles renders everything up front as names
 * and bytes; writeFiles and checkFiles take such a list and share one test of equality,
 * contentDifference, where an empty answer means the same. Both work through the whole list
 * despite failures or differences and return 1 if there were any.
 */
#include "ShippedFiles.h"

#include "ContentComparison.h"
#include "HelpPages.h"
#include "Pictures.h"
#include "Tunes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace tavlero::datagen {
namespace {

// A quality of -1 asks Qt for the format's default.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, quality);
  return bytes;
}

QByteArray bitmap(const QImage& image) {
  // 24 bits a pixel, as the profile's pictures are stored.
  return encoded(image.convertToFormat(QImage::Format_RGB888), "BMP");
}

// An unreadable file gives the same empty result as an empty one, so the callers test for
// existence separately.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void appendMusic(std::vector<NamedFile>& files) {
  files.push_back({QStringLiteral("intro.mid"), introTune()});
  for (int n = 1; n <= 4; ++n) files.push_back({QStringLiteral("win%1.mid").arg(n), fanfare(n)});
  for (int n = 1; n <= 7; ++n) files.push_back({QStringLiteral("bkgd%1.mid").arg(n), backgroundTune(n)});
}

}  // namespace

// Names are relative to the target directory and may hold a folder, as in Default/1.bmp.
std::vector<NamedFile> shippedFiles() {
  std::vector<NamedFile> files;
  for (int n = 1; n <= kReelPictureCount; ++n)
    files.push_back({QStringLiteral("Default/%1.bmp").arg(n), bitmap(reelPicture(n))});
  files.push_back({QStringLiteral("blank.bmp"), bitmap(blankPicture())});
  files.push_back({QStringLiteral("news.jpg"), encoded(wallpaperTile(), "JPG", 85)});
  files.push_back({QStringLiteral("tavlero.png"), encoded(programIcon(), "PNG")});
  for (NamedFile& sound : soundEffects()) files.push_back(std::move(sound));
  appendMusic(files);
  for (NamedFile& page : helpPages()) files.push_back(std::move(page));
  return files;
}

int writeFiles(const std::vector<NamedFile>& files, const QString& directory) {
  int failures = 0;
  for (const NamedFile& file : files) {
    const QString path = directory + QLatin1Char('/') + file.name;
    // A file that reads the same is left alone, so another machine's encoder
    // does not rewrite every committed picture.
    if (QFileInfo::exists(path) && contentDifference(file.name, contentOf(path), file.content).isEmpty()) continue;
    // QSaveFile does not create folders, so the one in a name such as Default/1.bmp has to be made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    // QSaveFile writes to a temporary file and replaces the target on commit. After a short write
    // the commit is skipped, and the old file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size() || !out.commit()) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ++failures;
      continue;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(file.name), static_cast<long long>(file.content.size()));
  }
  return failures ? 1 : 0;
}

int checkFiles(const std::vector<NamedFile>& files, const QString& directory) {
  int differing = 0;
  for (const NamedFile& file : files) {
    const QString path = directory + QLatin1Char('/') + file.name;
    // Existence is tested first so that an absent file is reported as missing rather than as
    // different content. Extra files in the directory go unnoticed.
    const QString difference = QFileInfo::exists(path) ? contentDifference(file.name, contentOf(path), file.content)
                                                       : QStringLiteral("missing");
    if (difference.isEmpty()) continue;
    std::printf("differs: %s (%s)\n", qPrintable(file.name), qPrintable(difference));
    ++differing;
  }
  return differing ? 1 : 0;
}

}  // namespace tavlero::datagen
