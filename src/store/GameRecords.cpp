/*
 * Hands out three process-wide records, each built on first use and shared by all callers.
 */
#include "store/GameRecords.h"

namespace tavlero {

GameDefinition& game() {
  static GameDefinition instance;
  return instance;
}

PlayState& play() {
  static PlayState instance;
  return instance;
}

StoreState& storeState() {
  static StoreState instance;
  return instance;
}

}  // namespace tavlero
