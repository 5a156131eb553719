/*
 * Sorts generation failures into refusals at entry and later give-ups, and words each one from the
 * reel, picture and value stored with it.
 */
#include "reels/ReelGeneration.h"

namespace tavlero::reels {

bool ReelGeneration::refusedInputs() const {
  switch (failure) {
    case GenerationFailure::pictureCount:
    case GenerationFailure::countOutOfRange:
    case GenerationFailure::reelSum:
    case GenerationFailure::scatterCounts:
    case GenerationFailure::tooManyScatters:
      return true;
    // Failures that arise while a strip is being built land here with success, because by then the
    // pictures are classified and strips may be partly written.
    default:
      return false;
  }
}

QString ReelGeneration::reason() const {
  switch (failure) {
    case GenerationFailure::none:
      return {};
    case GenerationFailure::pictureCount:
      return QStringLiteral("A game needs 3 to 14 pictures, not %1.").arg(value);
    case GenerationFailure::countOutOfRange:
      return QStringLiteral("Picture %1 has %2 stops on reel %3; a count must be 0 to 24.")
          .arg(picture)
          .arg(value)
          .arg(reel);
    case GenerationFailure::reelSum:
      return QStringLiteral("Reel %1 adds up to %2 stops, not 24.").arg(reel).arg(value);
    case GenerationFailure::scatterCounts:
      return QStringLiteral("Scatter picture %1 needs 1, 2 or 4 stops on every reel.").arg(picture);
    case GenerationFailure::tooManyScatters:
      return QStringLiteral("Only 2 scatter symbols allowed");
    case GenerationFailure::noArrangement:
      return QStringLiteral("No random arrangement of reel %1 was found.").arg(reel);
    case GenerationFailure::scatterPlacement:
      return QStringLiteral("The scatter stops of reel %1 could not be placed.").arg(reel);
  }
  // The switch has no default, so a compiler can warn about an unhandled enumerator; this return
  // covers a value outside the enumeration.
  return {};
}

}  // namespace tavlero::reels
