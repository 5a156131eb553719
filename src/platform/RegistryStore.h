#pragma once
// The program's registry: keys under three roots, each key holding named
// values and subkeys, kept in one INI file (QSettings) in the user's
// configuration directory. Key and value names compare without case, as
// the registry's do; every ancestor of a created key exists on its own.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavlero {

// The registry's predefined root keys, as the program's texts number them.
constexpr int HKEY_CLASSES_ROOT = static_cast<int>(0x80000000u);
constexpr int HKEY_CURRENT_USER = static_cast<int>(0x80000001u);
constexpr int HKEY_LOCAL_MACHINE = static_cast<int>(0x80000002u);

struct RegistryValue {
  enum class Kind { None, Text, ExpandText, Binary, Number };
  Kind kind = Kind::None;
  QString text;
  QByteArray bytes;
  quint32 number = 0;
};

class RegistryStore {
 public:
  // The store in <XDG config home>/tavlero/registry.ini.
  RegistryStore();
  explicit RegistryStore(QString filePath);

  static QString defaultFilePath();
  const QString& filePath() const { return path_; }

  bool keyExists(int root, const QString& section) const;
  // Creates the key and its missing ancestors; true when it exists afterwards.
  bool createKey(int root, const QString& section);
  // Deletes a key that exists and has no subkeys.
  bool deleteKey(int root, const QString& section);
  // Deletes a value of an existing key; false when the value is missing or the file cannot be written.
  bool deleteValue(int root, const QString& section, const QString& name);
  // Nothing when the key is missing; a value of kind None when the key has no such value.
  std::optional<RegistryValue> readValue(int root, const QString& section, const QString& name) const;
  // Writes a value (an empty name is the key's default value), creating the key.
  bool writeValue(int root, const QString& section, const QString& name, const RegistryValue& value);
  // Names of the values (the default value, when set, as "") or of the subkeys; nothing when the key is missing.
  std::optional<QStringList> valueNames(int root, const QString& section) const;
  std::optional<QStringList> subkeyNames(int root, const QString& section) const;
  // False when the file exists but cannot be read as a settings file.
  bool readable() const;

 private:
  QString path_;
};

}  // namespace tavlero
