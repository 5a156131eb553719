#pragma once
// What the system utility class reads of the running game: the quote
// thumbnail count of the settings and the size of the profile's quotes
// database. Start-up installs it with setRegistryContext.

#include "platform/RegistryContext.h"

namespace tavlero {

class GameRegistryContext : public RegistryContext {
 public:
  int quoteThumbnailCount() const override;
  float quotesDatabaseSizeKB() const override;
  void showError(AppError& error) const override;
};

// The one context over game() and storeState().
const GameRegistryContext& gameRegistryContext();

}  // namespace tavlero
