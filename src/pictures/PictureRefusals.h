#pragma once
// Pictures refused for what they hold, remembered for the session so that
// none is decoded again: a file by its identity while it is unchanged, and a
// small file by its bytes too (a quote thumbnail is written afresh to a
// scratch file before each show, so its identity says nothing). A refusal
// holds for the limits and the shown size it was made under.

#include "pictures/PictureLimits.h"
#include "pictures/PictureShown.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <mutex>
#include <optional>

namespace tavlero::pictures {

class OpenedPicture;

class PictureRefusals {
 public:
  static PictureRefusals& session();

  // The reason the picture was refused before, if it was.
  std::optional<QString> find(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
                              const PictureShown& shown);
  void remember(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
                const PictureShown& shown, const QString& reason);
  void forget();  // for tests

 private:
  struct Refusal {
    PictureLimits limits;
    PictureShown shown;
    QString reason;
  };
  // More than any session meets; past it the memory starts again.
  static constexpr qsizetype kMostKept = 20000;

  std::optional<QString> findKey(const QByteArray& key, const PictureLimits& limits, const PictureShown& shown) const;
  void rememberKey(const QByteArray& key, const Refusal& refusal);

  std::mutex mutex_;
  QHash<QByteArray, QList<Refusal>> refused_;
};

}  // namespace tavlero::pictures
