#include "pictures/PictureRefusals.h"

#include "pictures/OpenedPicture.h"

namespace tavlero::pictures {
namespace {

// The two kinds of key never meet: an identity and a digest differ in length.
QByteArray identityKey(const OpenedPicture& file) { return QByteArrayLiteral("file:") + file.identity(); }
QByteArray digestKey(const QByteArray& digest) { return QByteArrayLiteral("bytes:") + digest; }

}  // namespace

PictureRefusals& PictureRefusals::session() {
  static PictureRefusals refusals;
  return refusals;
}

std::optional<QString> PictureRefusals::find(const OpenedPicture& file, const QByteArray& digest,
                                             const PictureLimits& limits, const PictureShown& shown) {
  std::lock_guard lock(mutex_);
  if (auto known = findKey(identityKey(file), limits, shown)) return known;
  if (!digest.isEmpty()) return findKey(digestKey(digest), limits, shown);
  return std::nullopt;
}

void PictureRefusals::remember(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
                               const PictureShown& shown, const QString& reason) {
  std::lock_guard lock(mutex_);
  if (refused_.size() > kMostKept) refused_.clear();
  const Refusal refusal{limits, shown, reason};
  rememberKey(identityKey(file), refusal);
  if (!digest.isEmpty()) rememberKey(digestKey(digest), refusal);
}

void PictureRefusals::forget() {
  std::lock_guard lock(mutex_);
  refused_.clear();
}

std::optional<QString> PictureRefusals::findKey(const QByteArray& key, const PictureLimits& limits,
                                                const PictureShown& shown) const {
  const auto found = refused_.constFind(key);
  if (found == refused_.cend()) return std::nullopt;
  for (const Refusal& refusal : *found)
    if (refusal.limits == limits && refusal.shown == shown) return refusal.reason;
  return std::nullopt;
}

void PictureRefusals::rememberKey(const QByteArray& key, const Refusal& refusal) {
  QList<Refusal>& list = refused_[key];
  for (const Refusal& known : list)
    if (known.limits == refusal.limits && known.shown == refusal.shown) return;
  list.append(refusal);
}

}  // namespace tavlero::pictures
