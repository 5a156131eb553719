#pragma once
// Environment variables set or removed for the lifetime of the object, and
// given back as they were found: the earlier value, or the absence of one.
// A person's desktop session sets XDG_RUNTIME_DIR, XDG_DATA_HOME and
// XDG_CONFIG_HOME; a test that points them at scratch folders hands them
// back, never removes them.

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavlero::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const char* name, const QByteArray& value) { set(name, value); }
  ~ScopedEnvironment() { restore(); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  void set(const char* name, const QByteArray& value) {
    keep(name);
    qputenv(name, value);
  }
  void unset(const char* name) {
    keep(name);
    qunsetenv(name);
  }
  // Gives every variable back now, latest first; the object may set again after.
  void restore() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->value) qputenv(it->name.constData(), *it->value);
      else qunsetenv(it->name.constData());
    }
    saved_.clear();
  }

 private:
  struct Saved {
    QByteArray name;
    std::optional<QByteArray> value;
  };

  // The value found before this object first touched `name`.
  void keep(const char* name) {
    for (const Saved& saved : saved_)
      if (saved.name == name) return;
    std::optional<QByteArray> value;
    if (qEnvironmentVariableIsSet(name)) value = qgetenv(name);
    saved_.push_back({QByteArray(name), std::move(value)});
  }

  std::vector<Saved> saved_;
};

}  // namespace tavlero::test
