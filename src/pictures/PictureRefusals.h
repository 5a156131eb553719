#pragma once
// Pictures refused for what they hold, remembered for the session so that
// none is decoded again: a file by its identity while it is unchanged, and a
// small file by its bytes too (a quote thumbnail is written afresh to a
// scratch file before each show, so its identity says nothing). A refusal
// holds for the limits and the shown size it was made under. A picture that
// ran out of processor time is refused so only when it runs out a second
// time: on shared cores the same work costs more processor time while the
// machine is loaded, and one slow load says little of the picture.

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
  // Notes that the picture ran out of processor time under these limits;
  // true when it had before in the session, and it is then remembered as
  // refused for `reason`.
  bool overran(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
               const PictureShown& shown, const QString& reason);
  void forget();  // for tests

 private:
  struct Refusal {
    PictureLimits limits;
    PictureShown shown;
    QString reason;
  };
  using Table = QHash<QByteArray, QList<Refusal>>;
  // More than any session meets; past it the memory starts again.
  static constexpr qsizetype kMostKept = 20000;

  static std::optional<QString> findIn(const Table& table, const OpenedPicture& file, const QByteArray& digest,
                                       const PictureLimits& limits, const PictureShown& shown);
  static void addTo(Table& table, const OpenedPicture& file, const QByteArray& digest, const Refusal& refusal);

  std::mutex mutex_;
  Table refused_;
  Table overran_;  // pictures that ran out of time once
};

}  // namespace tavlero::pictures
