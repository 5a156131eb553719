/*
 * Holds the single SoundState, built on the first call.
 */
#include "app/SoundState.h"

namespace tavlero {

SoundState& soundState() {
  static SoundState state;
  return state;
}

}  // namespace tavlero
