/*
 * Opens database files in good, held, foreign and damaged states and checks the error number that
 * comes back. A connection that opens keeps the file to itself, against other connections and
 * other processes, until close(). After a refused open isOpen() is false, and the same object can
 * be used for another attempt. Opening also looks for damage within the file, and because a file
 * found whole may be remembered as such, several tests change the file between two opens to show
 * that the change is still noticed.
 */
#include "platform/DatabaseConnection.h"
#include "platform/DatabaseCreate.h"
#include "platform/DatabaseErrors.h"
#include "platform/DatabasePassword.h"
#include "platform/DatabaseTestFiles.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>
#include <sys/stat.h>

using namespace tavlero;
using namespace tavlero::test;

namespace {

class DatabaseConnectionTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
  QTemporaryDir dir;
};

TEST_F(DatabaseConnectionTest, OpenHoldsTheFileUntilClose) {
  const QString file = path(QStringLiteral("Slotdata.kvx"));
  makeInpootDatabase(file, 3);
  DatabaseConnection first;
  ASSERT_FALSE(first.openExclusive(file, databasePassword()).pending());

  // A second connection in the same process is refused just like one in another process, and the
  // message names the file.
  DatabaseConnection second;
  const AppError busy = second.openExclusive(file, databasePassword());
  EXPECT_EQ(busy.number, kDbFileInUse);
  EXPECT_TRUE(busy.description.contains(file));
  EXPECT_FALSE(second.isOpen());

  first.close();
  EXPECT_FALSE(second.openExclusive(file, databasePassword()).pending());
}

TEST_F(DatabaseConnectionTest, FileHeldByAnotherProcessIsBusyUntilReleased) {
  const QString file = path(QStringLiteral("Hallfame.kvx"));
  makeInpootDatabase(file, 3);
  DatabaseHolderProcess holder(file);
  // Without this check, a holder that failed to start would make the busy test below fail for the
  // wrong reason.
  ASSERT_TRUE(holder.holding());

  DatabaseConnection db;
  EXPECT_EQ(db.openExclusive(file, databasePassword()).number, kDbFileInUse);
  holder.release();
  EXPECT_FALSE(db.openExclusive(file, databasePassword()).pending());
}

TEST_F(DatabaseConnectionTest, AnotherPasswordIsRefusedAndNeverShown) {
  const QString file = path(QStringLiteral("Quotes.kvx"));
  makeInpootDatabase(file, 1, QStringLiteral("someone else's secret"));
  DatabaseConnection db;
  // Both passwords contain the word "secret", so one search of the message below covers the stored
  // and the offered one.
  const AppError error = db.openExclusive(file, QStringLiteral("our secret"));
  EXPECT_EQ(error.number, kDbWrongPassword);
  EXPECT_FALSE(error.description.contains(QStringLiteral("secret")));
  // Only a salted digest is kept in the file.
  EXPECT_FALSE(fileBytes(file).contains("someone else's secret"));
  // The refused attempt must leave the connection usable, so the same object is tried again with
  // the right password.
  EXPECT_FALSE(db.openExclusive(file, QStringLiteral("someone else's secret")).pending());
}

TEST_F(DatabaseConnectionTest, PasswordSettingComesFromTheEnvironment) {
  ScopedEnvironment environment;
  environment.unset("TAVLERO_DB_PASSWORD");
  // With the variable unset, a built-in password is used. The variable is looked up on each call
  // and not cached, so setting and unsetting it both take effect at once.
  const QString shipped = databasePassword();
  environment.set("TAVLERO_DB_PASSWORD", "configured elsewhere");
  EXPECT_EQ(databasePassword(), QStringLiteral("configured elsewhere"));
  environment.unset("TAVLERO_DB_PASSWORD");
  EXPECT_EQ(databasePassword(), shipped);
  EXPECT_FALSE(shipped.isEmpty());
}

// Files that are not usable databases: each gives its error class, and none
// is created, written or truncated by the attempt.
struct BadFileCase {
  // Selects the preparation steps in the test body and, with its blanks and hyphens replaced,
  // becomes part of the test's name. A new case needs a matching branch there.
  const char* name;
  int expected;
};

class BadDatabaseFileTest : public DatabaseConnectionTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadDatabaseFileTest, IsRefusedAndLeftAsItWas) {
  const std::string kind = GetParam().name;
  QString file = path(QStringLiteral("Slotdata.kvx"));
  // The branches go by the case name. "missing" matches none of them, so the path points at
  // nothing when it is opened.
  if (kind == "zero-byte") writeFileBytes(file, {});
  if (kind == "text") writeFileBytes(file, "Tavlero profile notes\nnot a database\n");
  if (kind == "missing directory") file = path(QStringLiteral("gone/Slotdata.kvx"));
  if (kind == "directory") QDir(dir.path()).mkdir(QStringLiteral("Slotdata.kvx"));
  if (kind == "read-only" || kind == "read-only directory" || kind == "foreign" || kind == "write version" ||
      kind == "read version" || kind.starts_with("cut")) {
    // A well-formed database, but one that holds a Notes table and no Inpoot table.
    if (kind == "foreign") {
      DatabaseConnection other;
      ASSERT_FALSE(other.createNew(file).pending());
      ASSERT_FALSE(other.execute("CREATE TABLE Notes (Text TEXT)").pending());
    } else {
      makeInpootDatabase(file, 2);
    }
  }
  // A damaged header byte: the engine would open the file read-only (write
  // version) or not at all (read version), though it may be written.
  // A first page cut short holds no table list: no database. Cut after it,
  // the file is a database whose rows a repair can look for.
  if (kind.starts_with("cut")) {
    // The page size is asked of the file, so the cuts below hold for whatever size it was made
    // with.
    const int page = rawQuery(file, "PRAGMA page_size").value(0).value(0).toInt();
    ASSERT_GT(page, 100);
    // With a page of 4096 bytes the cuts keep 100, 4095 or 4096 bytes. The first two are not
    // recognized as a database, while the last counts as a damaged one.
    const int kept = kind == "cut to its header" ? 100 : kind == "cut a byte short of a page" ? page - 1 : page;
    writeFileBytes(file, fileBytes(file).left(kept));
  }
  // Bytes 18 and 19 of an SQLite header hold the write and read versions. 3 is neither of the two
  // defined values, 1 and 2.
  if (kind == "write version") setFileByte(file, 18, 3);
  if (kind == "read version") setFileByte(file, 19, 3);
  if (kind == "read-only") QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup);
  // The directory can still be listed and entered, but no file can be created in it, such as a
  // journal beside the database.
  if (kind == "read-only directory") QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  // The state is recorded after the preparation and before the open, so any difference found later
  // comes from the open itself.
  const bool existed = QFileInfo::exists(file);
  const QByteArray before = fileBytes(file);
  // Hidden entries are included, so a leftover whose name starts with a dot would show up too.
  const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

  DatabaseConnection db;
  EXPECT_EQ(db.openExclusive(file, databasePassword()).number, GetParam().expected);
  EXPECT_FALSE(db.isOpen());
  // Write access is given back so that the temporary directory can be emptied and removed at the
  // end. It comes before the checks and applies to every case.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(QFileInfo::exists(file), existed);
  EXPECT_EQ(fileBytes(file), before);
  // No journal or other file is left beside it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
}

// Three outcomes are kept apart here: a file that is no database of this kind, one that is but is
// damaged, and one that cannot be reached or written. A read-only file and a read-only directory
// have errors of their own.
INSTANTIATE_TEST_SUITE_P(Kinds, BadDatabaseFileTest,
                         ::testing::Values(BadFileCase{"zero-byte", kDbUnrecognizedFormat},
                                           BadFileCase{"text", kDbUnrecognizedFormat},
                                           BadFileCase{"foreign", kDbUnrecognizedFormat},
                                           BadFileCase{"cut to its header", kDbUnrecognizedFormat},
                                           BadFileCase{"cut a byte short of a page", kDbUnrecognizedFormat},
                                           BadFileCase{"cut after its first page", kDbDamaged},
                                           BadFileCase{"missing", kDbFileNotFound},
                                           BadFileCase{"missing directory", kDbInvalidPath},
                                           BadFileCase{"directory", kDbInvalidPath},
                                           BadFileCase{"read-only", kDbPermissionDenied},
                                           BadFileCase{"read-only directory", kDbFolderReadOnly},
                                           BadFileCase{"write version", kDbDamaged},
                                           BadFileCase{"read version", kDbDamaged}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "cut to
                           // its header" becomes cut_to_its_header. The names must stay distinct
                           // after the replacement.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(DatabaseConnectionTest, EmptyPathIsNotAPath) {
  DatabaseConnection db;
  // An empty path is reported as an invalid path and not as a file that was not found.
  EXPECT_EQ(db.openExclusive(QString(), databasePassword()).number, kDbInvalidPath);
}

TEST_F(DatabaseConnectionTest, APipeOrDeviceUnderADatabaseNameIsRefusedWithoutWaitingOnIt) {
  // Opening a pipe for reading waits for a writer that never comes.
  ASSERT_EQ(mkfifo(QFile::encodeName(path("Hallfame.kvx")).constData(), 0600), 0);
  DatabaseConnection db;
  EXPECT_EQ(db.openExclusive(path("Hallfame.kvx"), databasePassword()).number, kDbUnrecognizedFormat);
  // Opening for salvage accepts more than a normal open, but it must turn a pipe away without
  // blocking as well.
  EXPECT_EQ(db.openForSalvage(path("Hallfame.kvx")).number, kDbUnrecognizedFormat);
  EXPECT_EQ(db.openExclusive(QStringLiteral("/dev/zero"), databasePassword()).number, kDbUnrecognizedFormat);
}

TEST_F(DatabaseConnectionTest, DamagedPageIsFoundAtOpen) {
  const QString file = path(QStringLiteral("Slotdata.kvx"));
  // Enough rows to spread the table over several leaf pages. With at least three of them, the
  // middle one is neither the first nor the last.
  makeInpootDatabase(file, 2000);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_GE(leaves.size(), 3);
  // The header and the start of the file stay intact, so the damage shows only if opening looks at
  // the table's pages.
  damagePage(file, leaves[leaves.size() / 2]);

  DatabaseConnection db;
  EXPECT_EQ(db.openExclusive(file, databasePassword()).number, kDbDamaged);
  EXPECT_FALSE(db.isOpen());
}

TEST_F(DatabaseConnectionTest, DamageAfterASettledFileWasFoundWholeIsFoundAtTheNextOpen) {
  const QString file = path(QStringLiteral("Quotes.kvx"));
  makeInpootDatabase(file, 2000);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_GE(leaves.size(), 3);
  // Long enough unchanged that the whole file is remembered as checked.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  DatabaseConnection db;
  ASSERT_FALSE(db.openExclusive(file, databasePassword()).pending());
  // Reading the file's state keeps the connection's hold on it.
  EXPECT_FALSE(DatabaseHolderProcess(file).holding());
  db.close();
  ASSERT_FALSE(db.openExclusive(file, databasePassword()).pending()) << "remembered whole";
  // An open that relies on the remembered result must still take its hold, so another process is
  // again kept from holding the file.
  EXPECT_FALSE(DatabaseHolderProcess(file).holding());
  db.close();
  // The same size, and no write of the engine: only the change time tells.
  damagePage(file, leaves[leaves.size() / 2]);
  // The remembered result must not outlive the change: this open has to look through the file
  // again and find the bad page.
  EXPECT_EQ(db.openExclusive(file, databasePassword()).number, kDbDamaged);
}

TEST_F(DatabaseConnectionTest, DamageMomentsAfterAFileWasFoundWholeIsFoundAtTheNextOpen) {
  // Without the wait for the file to settle: on a file system with fine
  // times the file may be remembered at once, and the damage must still tell.
  const QString file = path(QStringLiteral("Quotes.kvx"));
  makeInpootDatabase(file, 2000);
  const QList<int> leaves = leafPages(file, "Inpoot");
  ASSERT_GE(leaves.size(), 3);
  // Twenty opens in quick succession give the file many chances to be remembered as whole, and the
  // damage follows right after the last close.
  for (int round = 0; round < 20; ++round) {
    DatabaseConnection db;
    ASSERT_FALSE(db.openExclusive(file, databasePassword()).pending()) << round;
    db.close();
  }
  damagePage(file, leaves[leaves.size() / 2]);
  DatabaseConnection db;
  EXPECT_EQ(db.openExclusive(file, databasePassword()).number, kDbDamaged);
}

TEST_F(DatabaseConnectionTest, NewFileIsNeverMadeOverAnExistingOne) {
  const QString file = path(QStringLiteral("Slotdata.kvx"));
  // The existing file is not even a database. Its presence alone is enough for the creation to be
  // refused, and its content must survive.
  writeFileBytes(file, "keep me");
  EXPECT_EQ(createDatabaseFile(file).number, kDbFileExists);
  EXPECT_EQ(fileBytes(file), QByteArray("keep me"));
  // A missing directory is an error too, reported as an invalid path.
  EXPECT_EQ(createDatabaseFile(path(QStringLiteral("gone/Slotdata.kvx"))).number, kDbInvalidPath);
}

}  // namespace
