// Linked into every test program: a test that leaves the current folder or
// the environment other than it found them fails, naming what it left, and
// the state is put back so that the tests after it run as they would alone.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// The variables by which tests point the program at scratch folders.
bool watched(const QString& name) {
  return name == QLatin1String("HOME") || name.startsWith(QLatin1String("XDG_")) ||
         name.startsWith(QLatin1String("TAVLERO_"));
}

QMap<QString, QString> watchedEnvironment() {
  QMap<QString, QString> values;
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys())
    if (watched(name)) values.insert(name, environment.value(name));
  return values;
}

class LeftStateCheck : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    folder_ = QDir::currentPath();
    environment_ = watchedEnvironment();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    const QString now = QDir::currentPath();
    if (now != folder_ || !QFileInfo(now).isDir()) {
      ADD_FAILURE() << "The test left the current folder at " << now.toStdString() << " (it started in "
                    << folder_.toStdString() << ")";
      QDir::setCurrent(folder_);
    }
    const QMap<QString, QString> left = watchedEnvironment();
    if (left == environment_) return;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
      if (environment_.value(it.key(), QStringLiteral("\x01")) == it.value()) continue;
      ADD_FAILURE() << "The test left " << it.key().toStdString() << "=" << it.value().toStdString();
      qunsetenv(it.key().toLocal8Bit().constData());
    }
    for (auto it = environment_.cbegin(); it != environment_.cend(); ++it) {
      if (left.contains(it.key()) && left.value(it.key()) == it.value()) continue;
      if (!left.contains(it.key())) ADD_FAILURE() << "The test removed " << it.key().toStdString();
      qputenv(it.key().toLocal8Bit().constData(), it.value().toLocal8Bit());
    }
  }

  QString folder_;
  QMap<QString, QString> environment_;
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new LeftStateCheck);
  return true;
}();

}  // namespace
