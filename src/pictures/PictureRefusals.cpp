/*
 * Keeps two tables of refusals, one that find answers from and one of pictures that overran their
 * time once. Both are filed under the file's identity and, when the caller has one, its digest. An
 * overrun goes into the second table first and, when it happens again under the same limits and
 * shown size, into the first. The locking is done by find, remember, overran and forget; findIn
 * and addTo take no lock and rely on their caller to hold it.
 */
#include "pictures/PictureRefusals.h"

#include "pictures/OpenedPicture.h"

#include <QByteArrayList>
#include <algorithm>

namespace tavlero::pictures {
namespace {

// The two kinds of key never meet: an identity and a digest differ in length.
QByteArray identityKey(const OpenedPicture& file) { return QByteArrayLiteral("file:") + file.identity(); }
QByteArray digestKey(const QByteArray& digest) { return QByteArrayLiteral("bytes:") + digest; }

// An empty digest adds no key, so such a file is known by its identity alone.
QByteArrayList keysOf(const OpenedPicture& file, const QByteArray& digest) {
  QByteArrayList keys{identityKey(file)};
  if (!digest.isEmpty()) keys << digestKey(digest);
  return keys;
}

}  // namespace

PictureRefusals& PictureRefusals::session() {
  static PictureRefusals refusals;
  return refusals;
}

std::optional<QString> PictureRefusals::find(const OpenedPicture& file, const QByteArray& digest,
                                             const PictureLimits& limits, const PictureShown& shown) {
  std::lock_guard lock(mutex_);
  return findIn(refused_, file, digest, limits, shown);
}

void PictureRefusals::remember(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
                               const PictureShown& shown, const QString& reason) {
  std::lock_guard lock(mutex_);
  addTo(refused_, file, digest, {limits, shown, reason});
}

bool PictureRefusals::overran(const OpenedPicture& file, const QByteArray& digest, const PictureLimits& limits,
                              const PictureShown& shown, const QString& reason) {
  std::lock_guard lock(mutex_);
  const Refusal refusal{limits, shown, reason};
  // The lookup and the entry share one lock, so two threads overrunning on the same picture cannot
  // both count as the first.
  const bool before = findIn(overran_, file, digest, limits, shown).has_value();
  addTo(before ? refused_ : overran_, file, digest, refusal);
  return before;
}

void PictureRefusals::forget() {
  std::lock_guard lock(mutex_);
  refused_.clear();
  overran_.clear();
}

std::optional<QString> PictureRefusals::findIn(const Table& table, const OpenedPicture& file,
                                               const QByteArray& digest, const PictureLimits& limits,
                                               const PictureShown& shown) {
  // A match under either key is enough; a key that holds only refusals for other limits or another
  // shown size falls through to the next.
  for (const QByteArray& key : keysOf(file, digest)) {
    const auto found = table.constFind(key);
    if (found == table.cend()) continue;
    for (const Refusal& refusal : *found)
      if (refusal.limits == limits && refusal.shown == shown) return refusal.reason;
  }
  return std::nullopt;
}

void PictureRefusals::addTo(Table& table, const OpenedPicture& file, const QByteArray& digest,
                            const Refusal& refusal) {
  // Tested before adding, and one call adds at most two keys, so a table never passes 20002.
  if (table.size() > kMostKept) table.clear();
  for (const QByteArray& key : keysOf(file, digest)) {
    QList<Refusal>& list = table[key];
    const bool known = std::any_of(list.cbegin(), list.cend(), [&refusal](const Refusal& kept) {
      return kept.limits == refusal.limits && kept.shown == refusal.shown;
    });
    // A repeated refusal keeps the reason stored first, and the list does not grow.
    if (!known) list.append(refusal);
  }
}

}  // namespace tavlero::pictures
