/*
 * Keeps one id list per database path for the whole process, guarded by a mutex. A list is reused
 * only if both the file state and the row count still match; otherwise the index is walked again
 * and the list replaced. Callers share a read-only list that stays valid after the cache drops it.
 */
#include "quotes/QuoteOrder.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseFileState.h"
#include "platform/DatabaseStatement.h"

#include <QHash>
#include <mutex>

namespace tavlero::quotes {
namespace {

struct KeptOrder {
  DatabaseFileState state;
  std::shared_ptr<const QuoteIds> ids;
};

std::mutex& guard() {
  static std::mutex m;
  return m;
}

QHash<QString, KeptOrder>& kept() {
  static QHash<QString, KeptOrder> orders;
  return orders;
}

std::shared_ptr<const QuoteIds> readOrder(DatabaseConnection& db, int count, AppError& error) {
  auto ids = std::make_shared<QuoteIds>();
  ids->reserve(static_cast<std::size_t>(count));
  DatabaseStatement select(db, QStringLiteral("SELECT id FROM Quotez ORDER BY " QUOTE_ORDER));
  while (static_cast<int>(ids->size()) < count && select.step() == DatabaseStatement::Row)
    ids->push_back(select.value(0).toLongLong());
  if (!select.ok()) {
    error = select.error();
    return nullptr;
  }
  return ids;
}

}  // namespace

std::shared_ptr<const QuoteIds> libraryOrder(DatabaseConnection& db, int count, AppError& error) {
  // Taken before the ids are read: if the file changes in between, the list is kept under the
  // older state and fails the next comparison.
  const auto state = databaseFileState(db);
  {
    std::lock_guard lock(guard());
    const auto found = kept().constFind(db.path());
    if (state && found != kept().constEnd() && found->state == *state && static_cast<int>(found->ids->size()) == count)
      return found->ids;
  }
  // Read without holding the lock, so a long walk does not block other callers.
  auto ids = readOrder(db, count, error);
  std::lock_guard lock(guard());
  if (ids && state) {
    kept().insert(db.path(), {*state, ids});
  } else {
    // Without a known file state a later change could not be noticed, so nothing is kept.
    kept().remove(db.path());
  }
  return ids;
}

void forgetLibraryOrder(DatabaseConnection& db) {
  std::lock_guard lock(guard());
  kept().remove(db.path());
}

}  // namespace tavlero::quotes
