#pragma once
// The bitmap finder's rules: the quote thumbnails' names, 70 to a page from
// the last page back, in stored or sorted order, and which thumbnail a
// picked cell means.

#include "app/ThumbnailNames.h"

#include <QString>
#include <vector>

namespace tavlero {

constexpr int kFinderCells = 70;

class BitmapFinder {
 public:
  // `count` list positions (the highest thumbnail number the quotes use),
  // held to the names there are.
  BitmapFinder(const ThumbnailNameTable& names, int count);

  int count() const { return count_; }
  int pageStart() const { return pageStart_; }
  bool sorted() const { return sorted_; }
  QString okCaption() const { return okCaption_; }

  // Back on the last page, in the other order (the opening's fill gives the
  // stored order).
  void fillLastPage();
  // One page back; false when the first page was shown (the finder closes).
  bool pageBack();

  // Whether cell k (0..69) shows a position, and its text: the position,
  // five blanks and the name at that position of the order shown.
  bool cellInUse(int cell) const;
  QString cellText(int cell) const;
  // The thumbnail number behind cell k, in either order.
  int thumbnailAt(int cell) const;
  // The name part of an export's file name: the thumbnail's number and its
  // name, without blanks.
  QString exportText(int cell) const;

 private:
  int positionOf(int cell) const { return pageStart_ + cell + 1; }

  const ThumbnailNameTable& names_;
  int count_ = 0;
  std::vector<int> sortedThumbnails_;  // position - 1 -> thumbnail number
  int pageStart_ = 0;
  bool sorted_ = true;  // the first fill switches to the stored order
  QString okCaption_;
};

}  // namespace tavlero
