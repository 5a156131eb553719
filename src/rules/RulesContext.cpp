/*
 * Ties the context to a definition by address, rebuilding the digests at each binding, and
 * resolves which bet line is the last.
 */
#include "rules/RulesContext.h"

#include "store/SettingSlots.h"

#include <algorithm>

namespace tavlero {

RulesContext::RulesContext(const GameDefinition& definition) : definition_(&definition) {
  refreshTables();
}

void RulesContext::bind(const GameDefinition& definition) {
  definition_ = &definition;
  refreshTables();
}

int RulesContext::linesBetMinusOne() const {
  const int lines = linesBetOverride_ >= 0 ? linesBetOverride_
                                           : definition_->gameSettings[slot::linesBetMinusOne];
  // The result indexes per-line arrays, so a damaged setting must not exceed them.
  return std::clamp(lines, 0, kBetLines - 1);
}

RulesContext& rulesContext() {
  static RulesContext instance(game());
  return instance;
}

}  // namespace tavlero
