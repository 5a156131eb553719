#pragma once
// A write transaction: everything between construction and commit() reaches
// the file together or not at all. Destroyed without a commit it rolls back.

#include "platform/AppError.h"

namespace tavlero {

class DatabaseConnection;

class DatabaseTransaction {
 public:
  explicit DatabaseTransaction(DatabaseConnection& db);
  ~DatabaseTransaction();
  DatabaseTransaction(const DatabaseTransaction&) = delete;
  DatabaseTransaction& operator=(const DatabaseTransaction&) = delete;

  // The error of BEGIN, if it failed.
  const AppError& error() const { return error_; }
  AppError commit();

 private:
  DatabaseConnection& db_;
  AppError error_;
  bool active_ = false;
};

}  // namespace tavlero
