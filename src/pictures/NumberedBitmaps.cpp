#include "pictures/NumberedBitmaps.h"

#include "helpers/SharedHelpers.h"
#include "pictures/SlotBoard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace tavlero::pictures {
namespace {

constexpr int kFileError = 75;  // path/file access error

bool failed(AppError& error, const QString& description) {
  error.number = kFileError;
  error.description = description;
  return false;
}

}  // namespace

QString numberedBitmapName(int k) { return QString::number(k) + QStringLiteral(".bmp"); }

int countNumberedBitmaps(const QString& directory) {
  int count = 0;
  QString dir = directory;
  for (int k = 1; k <= 14; ++k)
    if (GetFileSizeKB(dir, numberedBitmapName(k)) > 0) ++count;
  return count;
}

bool DeleteNumberedBitmaps(const QString& directory, int n, AppError& error) {
  QString dir = directory;
  for (int k = 1; k <= n && k <= 14; ++k) {
    if (GetFileSizeKB(dir, numberedBitmapName(k)) <= 0) continue;
    QFile file(QDir(directory).filePath(numberedBitmapName(k)));
    if (!file.remove()) return failed(error, file.fileName() + QStringLiteral(": ") + file.errorString());
  }
  return true;
}

bool SaveSlotPictures(const QString& directory, const std::vector<QImage>& pictures, AppError& error) {
  // Every picture is written whole before any takes its name, so a full disk
  // leaves the old set as it was instead of half replaced.
  std::vector<std::unique_ptr<QSaveFile>> files;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const QString path = QDir(directory).filePath(numberedBitmapName(static_cast<int>(i) + 1));
    // A link is not the profile's picture: writing through it would replace
    // a file somewhere else.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
      return failed(error, path + QStringLiteral(": the link could not be removed"));
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
      return failed(error, file->fileName() + QStringLiteral(": ") + file->errorString());
    if (!pictures[i].convertToFormat(QImage::Format_RGB32).save(file.get(), "BMP") || !file->flush())
      return failed(error, file->fileName() + QStringLiteral(": ") + file->errorString());
    files.push_back(std::move(file));
  }
  for (const auto& file : files)
    if (!file->commit()) return failed(error, file->fileName() + QStringLiteral(": ") + file->errorString());
  // Pictures of an earlier, longer set would join the new one.
  for (int k = static_cast<int>(pictures.size()) + 1; k <= kPictureSlots; ++k) {
    QFile stale(QDir(directory).filePath(numberedBitmapName(k)));
    if (stale.exists() && !stale.remove())
      return failed(error, stale.fileName() + QStringLiteral(": ") + stale.errorString());
  }
  return true;
}

}  // namespace tavlero::pictures
