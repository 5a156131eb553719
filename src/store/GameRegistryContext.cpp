/*
 * Reads the live game() and storeState() at each call and keeps no copy, so a changed setting or
 * profile directory shows in the next answer; errors go on to the shared message helper.
 */
#include "store/GameRegistryContext.h"

#include "helpers/SharedHelpers.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

namespace tavlero {

int GameRegistryContext::quoteThumbnailCount() const {
  return game().gameSettings[slot::quoteThumbnailCount];
}

float GameRegistryContext::quotesDatabaseSizeKB() const {
  QString profile = storeState().dataDirPrefix;
  return GetFileSizeKB(profile, QStringLiteral("Quotes.kvx"));
}

void GameRegistryContext::showError(AppError& error) const { ShowErrorMessage(error); }

const GameRegistryContext& gameRegistryContext() {
  static const GameRegistryContext context;
  return context;
}

}  // namespace tavlero
