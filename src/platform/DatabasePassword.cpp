/*
 * Stores a salted SHA-256 digest of the password in the database and later tests a candidate
 * against it. Storing draws a new salt and writes it beside the digest; checking reads that salt
 * back and repeats the computation, so both go through digestOf. Database failures travel as
 * AppError values, and a pending one ends the work before later steps run.
 */
#include "platform/DatabasePassword.h"

#include "platform/DatabaseConnection.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabaseStatement.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace tavlero {
namespace {

// The password of the databases that come with the program.
constexpr char kShippedPassword[] = "Tavlero kvx 5";
// A multiple of 4, because freshSalt fills whole 32-bit words: 16 / 4 = 4 words. With 18, the last
// two bytes would stay uninitialized.
constexpr int kSaltBytes = 16;

QByteArray digestOf(const QByteArray& salt, const QString& password) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(salt);
  hash.addData(password.toUtf8());
  return hash.result();
}

// Compares without stopping at the first difference.
bool sameDigest(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // XOR gives 0 only for equal bytes and OR keeps any set bit: 0x41 ^ 0x43 = 0x02 stays to the
  // end.
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

QByteArray freshSalt() {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
  return salt;
}

// False means either no table or a failed query; only a pending `error` tells them apart.
bool hasPasswordTable(DatabaseConnection& db, AppError& error) {
  DatabaseStatement query(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1"));
  query.bind(1, QString::fromLatin1(kPasswordTable));
  if (query.step() != DatabaseStatement::Row) {
    error = query.error();
    return false;
  }
  return query.value(0).toInt() > 0;
}

}  // namespace

QString databasePassword() {
  const QByteArray configured = qgetenv("TAVLERO_DB_PASSWORD");
  return configured.isEmpty() ? QString::fromLatin1(kShippedPassword) : QString::fromUtf8(configured);
}

AppError storeDatabasePassword(DatabaseConnection& db, const QString& password) {
  AppError error = db.execute("CREATE TABLE IF NOT EXISTS TavleroAccess (Salt BLOB NOT NULL, Digest BLOB NOT NULL)");
  // The check accepts a match with any row, so an old row left here would keep the earlier
  // password valid.
  if (!error.pending()) error = db.execute("DELETE FROM TavleroAccess");
  if (error.pending()) return error;
  const QByteArray salt = freshSalt();
  DatabaseStatement insert(db, QStringLiteral("INSERT INTO TavleroAccess (Salt, Digest) VALUES (?1, ?2)"));
  insert.bind(1, salt);
  insert.bind(2, digestOf(salt, password));
  insert.run();
  return insert.error();
}

AppError checkDatabasePassword(DatabaseConnection& db, const QString& password) {
  AppError error;
  if (!hasPasswordTable(db, error)) {
    if (error.pending()) return error;
    return databaseError(kDbUnrecognizedFormat,
                         QStringLiteral("Unrecognized database format '%1'.").arg(db.path()));
  }
  DatabaseStatement query(db, QStringLiteral("SELECT Salt, Digest FROM TavleroAccess"));
  bool matched = false;
  while (query.step() == DatabaseStatement::Row)
    matched = matched || sameDigest(digestOf(query.value(0).toByteArray(), password), query.value(1).toByteArray());
  // A read error outranks a match found before it. With no rows at all, the password counts as
  // wrong.
  if (query.error().pending()) return query.error();
  if (matched) return {};
  return databaseError(kDbWrongPassword, QStringLiteral("Not a valid password."));
}

}  // namespace tavlero
