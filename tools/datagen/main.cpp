// Makes everything the program ships in its program directory: pictures,
// sounds, music, help pages and the pristine databases. The same source
// always gives the same files, so the committed copies can be checked.
//
//   tavlero_datagen <share dir>           writes the files that differ
//   tavlero_datagen --check <share dir>   lists the files that differ, fails if any

#include "DefaultDatabases.h"
#include "QuotesLibrary.h"
#include "ShippedFiles.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  const bool check = arguments.value(0) == QStringLiteral("--check");
  const QString directory = arguments.value(check ? 1 : 0);
  if (directory.isEmpty()) {
    std::fprintf(stderr, "usage: tavlero_datagen [--check] <share dir>\n");
    return 2;
  }
  using namespace tavlero::datagen;
  auto files = shippedFiles();
  appendQuoteFiles(files);
  if (check) return checkFiles(files, directory) | checkDatabases(directory) | checkQuotesLibrary(directory);
  return writeFiles(files, directory) | writeDatabases(directory) | writeQuotesLibrary(directory);
}
