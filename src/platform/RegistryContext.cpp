/*
 * Keeps the pointer to the installed context and falls back to a shared empty one while it is
 * null. The installer must keep its context alive until another replaces it.
 */
#include "platform/RegistryContext.h"

namespace tavlero {
namespace {

class EmptyContext : public RegistryContext {
 public:
  int quoteThumbnailCount() const override { return 0; }
  float quotesDatabaseSizeKB() const override { return 0; }
  // Clears the error although nothing is shown, as callers expect of showError().
  void showError(AppError& error) const override { error.clear(); }
};

const RegistryContext* current = nullptr;

}  // namespace

const RegistryContext& registryContext() {
  static const EmptyContext empty;
  return current ? *current : empty;
}

void setRegistryContext(const RegistryContext* context) { current = context; }

}  // namespace tavlero
