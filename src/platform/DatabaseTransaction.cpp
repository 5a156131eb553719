#include "platform/DatabaseTransaction.h"

#include "platform/DatabaseConnection.h"

namespace tavlero {

DatabaseTransaction::DatabaseTransaction(DatabaseConnection& db) : db_(db) {
  error_ = db_.execute("BEGIN IMMEDIATE");
  active_ = !error_.pending();
}

DatabaseTransaction::~DatabaseTransaction() {
  if (active_ && db_.isOpen()) db_.execute("ROLLBACK");
}

AppError DatabaseTransaction::commit() {
  if (!active_) return error_;  // BEGIN failed, or already committed
  AppError error = db_.execute("COMMIT");
  // A failed COMMIT leaves the transaction open; the destructor rolls it back.
  if (!error.pending()) active_ = false;
  return error;
}

}  // namespace tavlero
