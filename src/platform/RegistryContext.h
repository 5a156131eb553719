#pragma once
// What the system utility class reads of the running game, and how it shows
// an error: the game store installs its own at start-up. Without it the
// thumbnail count is 0, the quotes file is absent and errors are not shown.

#include "platform/AppError.h"

namespace tavlero {

class RegistryContext {
 public:
  virtual ~RegistryContext() = default;
  // The number of quote thumbnails in use: the last index the thumbnail sort covers.
  virtual int quoteThumbnailCount() const = 0;
  // The size of the profile's quotes database in KB (0 when it is missing).
  virtual float quotesDatabaseSizeKB() const = 0;
  // Shows the program's standard error box for error and clears it.
  virtual void showError(AppError& error) const = 0;
};

const RegistryContext& registryContext();
// Installs a context (not owned); nullptr returns to the empty one.
void setRegistryContext(const RegistryContext* context);

}  // namespace tavlero
