/*
 * Pages through the thumbnail names from the end of the list backwards. The caller runs
 * fillLastPage first, since the constructor only builds the sorted index; each later call also
 * swaps the order. pageBack then moves towards position 1, and the cell methods turn a cell into a
 * position and, in sorted order, through the index into a thumbnail number.
 */
#include "stats/BitmapFinder.h"

#include <algorithm>
#include <numeric>

namespace tavlero {

BitmapFinder::BitmapFinder(const ThumbnailNameTable& names, int count)
    : names_(names), count_(std::clamp(count, 0, kThumbnailNameSlots)) {
  // Sorted by name, ignoring case; equal names keep their numbers' order, and
  // each position keeps its own thumbnail, so a pick never lands on a namesake.
  sortedThumbnails_.resize(static_cast<size_t>(count_));
  std::iota(sortedThumbnails_.begin(), sortedThumbnails_.end(), 1);
  std::stable_sort(sortedThumbnails_.begin(), sortedThumbnails_.end(), [&](int a, int b) {
    return names_[a].compare(names_[b], Qt::CaseInsensitive) < 0;
  });
}

void BitmapFinder::fillLastPage() {
  okCaption_ = count_ > kFinderCells ? QStringLiteral("Previous") : QStringLiteral("Back to Quote Thumbnails");
  // With 150 names the last page starts at 80 and shows 81 to 150; going back gives starts 10 and
  // then 0, so the first page overlaps the one before it.
  pageStart_ = std::max(count_ - kFinderCells, 0);
  sorted_ = !sorted_;
}

bool BitmapFinder::pageBack() {
  pageStart_ -= kFinderCells;
  // A start of 0 steps to exactly -70, which tells that the first page was on view. The start
  // stays there, so fillLastPage must run before cells are read again.
  if (pageStart_ <= -kFinderCells) return false;
  if (pageStart_ <= 0) {
    pageStart_ = 0;
    okCaption_ = QStringLiteral("Back to Quote Thumbnails");
  }
  return true;
}

bool BitmapFinder::cellInUse(int cell) const {
  return cell >= 0 && cell < kFinderCells && positionOf(cell) <= count_;
}

int BitmapFinder::thumbnailAt(int cell) const {
  if (!cellInUse(cell)) return 0;
  const int position = positionOf(cell);
  return sorted_ ? sortedThumbnails_[static_cast<size_t>(position - 1)] : position;
}

QString BitmapFinder::cellText(int cell) const {
  if (!cellInUse(cell)) return {};
  return QStringLiteral("%1     %2").arg(positionOf(cell)).arg(names_[thumbnailAt(cell)]);
}

QString BitmapFinder::exportText(int cell) const {
  if (!cellInUse(cell)) return {};
  QString text = QString::number(thumbnailAt(cell)) + names_[thumbnailAt(cell)];
  // Blanks inside the name go too: thumbnail 12 named "Red Fox" gives "12RedFox".
  text.remove(QLatin1Char(' '));
  return text;
}

}  // namespace tavlero
