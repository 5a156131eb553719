/*
 * Keeps a tree of keys and typed values in an INI file: a key is a settings group, and a value is
 * an entry whose text starts with a tag for its kind. Each read or write opens its own QSettings
 * on the stored path, so nothing but the path lives between calls. resolveKey() first turns a
 * section into group paths, findChild() then picks the stored entry, and changes end in synced(),
 * whose result goes back to the caller.
 */
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tavlero {
namespace {

// Entry that holds a key's default value; an unset one holds "none:", which
// also keeps an otherwise empty key in the file.
constexpr QLatin1StringView kDefaultEntry("@");

// Any other root gives an empty name, which resolveKey() turns into nothing, so operations on it
// fail without touching the file.
QString rootGroup(int root) {
  switch (root) {
    case HKEY_CLASSES_ROOT: return QStringLiteral("HKEY_CLASSES_ROOT");
    case HKEY_CURRENT_USER: return QStringLiteral("HKEY_CURRENT_USER");
    case HKEY_LOCAL_MACHINE: return QStringLiteral("HKEY_LOCAL_MACHINE");
    default: return {};
  }
}

// QSettings reads "/" and "\" as group separators, and "@" starts our own
// entry names; such characters in a key or value name are written as %XX.
QString encodeName(const QString& name) {
  // For example "a/b" becomes "a%2Fb" and "@x" becomes "%40x". The "%" is escaped too, so a name
  // that already holds "%2F" survives the way back through decodeName().
  QString out;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    if (c == u'%' || c == u'/' || c == u'\\' || (i == 0 && c == u'@'))
      out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      out += c;
  }
  return out;
}

QString decodeName(const QString& encoded) {
  QString out;
  for (qsizetype i = 0; i < encoded.size(); ++i) {
    bool ok = false;
    // Both digits must lie within the text; a "%" without a readable code after it is kept as an
    // ordinary character.
    if (encoded.at(i) == u'%' && i + 2 < encoded.size()) {
      const ushort code = encoded.mid(i + 1, 2).toUShort(&ok, 16);
      if (ok) {
        out += QChar(code);
        i += 2;
        continue;
      }
    }
    out += encoded.at(i);
  }
  return out;
}

QString encodeValue(const RegistryValue& value) {
  switch (value.kind) {
    case RegistryValue::Kind::Text: return QStringLiteral("sz:") + value.text;
    case RegistryValue::Kind::ExpandText: return QStringLiteral("expand:") + value.text;
    case RegistryValue::Kind::Binary: return QStringLiteral("binary:") + QString::fromLatin1(value.bytes.toHex());
    case RegistryValue::Kind::Number:
      // Padded to eight hex digits: 10 is stored as "dword:0000000a".
      return QStringLiteral("dword:%1").arg(value.number, 8, 16, QLatin1Char('0'));
    case RegistryValue::Kind::None: break;
  }
  return QStringLiteral("none:");
}

RegistryValue decodeValue(const QVariant& stored) {
  // A text holding commas may come back as a list; join it again.
  const QString text = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QLatin1Char(','))
                                                                 : stored.toString();
  // Only the first colon ends the tag, so "sz:a:b" gives back the text "a:b". Without a colon the
  // whole text is taken as the tag and the data is empty.
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  const QString tag = text.left(colon);
  const QString data = colon < 0 ? QString() : text.mid(colon + 1);
  RegistryValue value;
  bool ok = true;
  if (tag == QLatin1String("sz")) {
    value = {RegistryValue::Kind::Text, data, {}, 0};
  } else if (tag == QLatin1String("expand")) {
    value = {RegistryValue::Kind::ExpandText, data, {}, 0};
  } else if (tag == QLatin1String("binary")) {
    value = {RegistryValue::Kind::Binary, {}, QByteArray::fromHex(data.toLatin1()), 0};
  } else if (tag == QLatin1String("dword")) {
    value = {RegistryValue::Kind::Number, {}, {}, data.toUInt(&ok, 16)};
    // Digits that do not parse make the value None, so a damaged number is not mistaken for a real
    // 0. An unknown tag ends as None as well.
    if (!ok) value = {};
  }
  return value;
}

// The group is closed again before returning, because callers go on to use full paths from the top
// of the file with the same settings object.
QStringList children(QSettings& settings, const QString& group, bool groups) {
  settings.beginGroup(group);
  QStringList names = groups ? settings.childGroups() : settings.childKeys();
  settings.endGroup();
  return names;
}

// The stored spelling of a child whose name matches without case.
QString findChild(QSettings& settings, const QString& group, const QString& encodedName, bool groups) {
  // Both sides are in encoded form. An empty result can stand for "no match" because an encoded
  // name is never empty: sections drop empty parts, and entryName() replaces an empty value name.
  for (const QString& child : children(settings, group, groups))
    if (child.compare(encodedName, Qt::CaseInsensitive) == 0) return child;
  return {};
}

struct KeyPath {
  // Each element is a full path from the root, not just the last part.
  QStringList groups;  // the root's group, then every key down to the one asked for
  bool exists = false;
  const QString& group() const { return groups.constLast(); }
};

// The groups of a key; parts that exist keep their stored spelling.
std::optional<KeyPath> resolveKey(QSettings& settings, int root, const QString& section) {
  const QString rootName = rootGroup(root);
  if (rootName.isEmpty()) return std::nullopt;
  // A root counts as existing even when the file holds nothing under it.
  KeyPath path{{rootName}, true};
  for (const QString& part : section.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
    const QString name = encodeName(part);
    // Once one part is missing, nothing below it can exist, so the rest is taken as the caller
    // spelled it. With only "software" stored, "Software\App" gives the root, root/software and
    // root/software/App, with exists false.
    const QString stored = path.exists ? findChild(settings, path.group(), name, true) : QString();
    if (stored.isEmpty()) path.exists = false;
    path.groups.append(path.group() + QLatin1Char('/') + (stored.isEmpty() ? name : stored));
  }
  // A group is listed only while it holds something, so a key found exists.
  return path;
}

QString entryName(const QString& valueName) {
  // The bare "@" cannot clash with a real value name, since encodeName() escapes a leading "@".
  return valueName.isEmpty() ? kDefaultEntry : encodeName(valueName);
}

// A damaged file is rewritten clean by the sync (its unreadable lines are
// dropped), so only a file that cannot be written counts as a failure here.
bool synced(QSettings& settings) {
  settings.sync();
  return settings.status() != QSettings::AccessError;
}

}  // namespace

RegistryStore::RegistryStore() : RegistryStore(defaultFilePath()) {}

RegistryStore::RegistryStore(QString filePath) : path_(std::move(filePath)) {}

QString RegistryStore::defaultFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/tavlero/registry.ini");
}

// A file that does not exist yet counts as readable: it is simply an empty registry.
bool RegistryStore::readable() const {
  if (!QFileInfo::exists(path_)) return true;
  QSettings settings(path_, QSettings::IniFormat);
  settings.childGroups();  // the file is read on first use
  return settings.status() == QSettings::NoError && QFileInfo(path_).isReadable();
}

bool RegistryStore::keyExists(int root, const QString& section) const {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  return path && path->exists;
}

bool RegistryStore::createKey(int root, const QString& section) {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path) return false;
  if (path->exists) return true;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  // From the top down, so each new ancestor gets its own entry.
  for (qsizetype i = 1; i < path->groups.size(); ++i) {
    const QString& group = path->groups.at(i);
    // The root at index 0 is skipped. An ancestor that so far held only subkeys gets the
    // placeholder too, so it stays when its last subkey is deleted; groups with entries of their
    // own are left as they are.
    if (children(settings, group, false).isEmpty())
      settings.setValue(group + QLatin1Char('/') + kDefaultEntry, encodeValue({}));
  }
  return synced(settings);
}

bool RegistryStore::deleteKey(int root, const QString& section) {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  // A path of one group is the root itself, which is never deleted.
  if (!path || !path->exists || path->groups.size() < 2) return false;
  // remove() takes everything below the group with it, so this check is what keeps a whole subtree
  // from going. The key's own values are deleted along with it.
  if (!children(settings, path->group(), true).isEmpty()) return false;
  settings.remove(path->group());
  return synced(settings);
}

bool RegistryStore::deleteValue(int root, const QString& section, const QString& name) {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path || !path->exists) return false;
  const QString entry = findChild(settings, path->group(), entryName(name), false);
  if (entry.isEmpty()) return false;
  const QString key = path->group() + QLatin1Char('/') + entry;
  // An unset default value is only the placeholder, so deleting it is reported as a missing value.
  if (decodeValue(settings.value(key)).kind == RegistryValue::Kind::None && entry == kDefaultEntry) return false;
  // A key keeps its place in the file through an unset default value.
  if (entry == kDefaultEntry || children(settings, path->group(), false).size() == 1)
    settings.setValue(path->group() + QLatin1Char('/') + kDefaultEntry, encodeValue({}));
  // The default entry was just overwritten with the placeholder, and removing it here would undo
  // that. If "Size" is the only entry, "@" is written first and "Size" then goes, leaving an empty
  // key that still exists.
  if (entry != kDefaultEntry) settings.remove(key);
  return synced(settings);
}

std::optional<RegistryValue> RegistryStore::readValue(int root, const QString& section,
                                                      const QString& name) const {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path || !path->exists) return std::nullopt;
  const QString entry = findChild(settings, path->group(), entryName(name), false);
  // An unset default value and an entry with an unknown tag also read as None, so callers cannot
  // tell these from a missing value.
  if (entry.isEmpty()) return RegistryValue{};
  return decodeValue(settings.value(path->group() + QLatin1Char('/') + entry));
}

bool RegistryStore::writeValue(int root, const QString& section, const QString& name,
                               const RegistryValue& value) {
  if (!createKey(root, section)) return false;
  // Opened after createKey() has synced through its own settings object, so that the new groups
  // are found here.
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path || !path->exists) return false;
  const QString existing = findChild(settings, path->group(), entryName(name), false);
  // Reusing the stored spelling makes a write to "size" replace "Size" instead of adding a second
  // entry that differs only in case.
  const QString entry = existing.isEmpty() ? entryName(name) : existing;
  settings.setValue(path->group() + QLatin1Char('/') + entry, encodeValue(value));
  return synced(settings);
}

std::optional<QStringList> RegistryStore::valueNames(int root, const QString& section) const {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path || !path->exists) return std::nullopt;
  QStringList names;
  for (const QString& entry : children(settings, path->group(), false)) {
    if (entry == kDefaultEntry) {
      // The placeholder is not listed, so a key fresh from createKey() gives an empty list rather
      // than nothing.
      if (decodeValue(settings.value(path->group() + QLatin1Char('/') + entry)).kind != RegistryValue::Kind::None)
        names.append(QString());
      continue;
    }
    // Named entries are listed whatever their kind, even None.
    names.append(decodeName(entry));
  }
  return names;
}

std::optional<QStringList> RegistryStore::subkeyNames(int root, const QString& section) const {
  QSettings settings(path_, QSettings::IniFormat);
  const auto path = resolveKey(settings, root, section);
  if (!path || !path->exists) return std::nullopt;
  QStringList names;
  // Only direct subkeys are listed, in their stored spelling with the escapes undone: "a%2Fb"
  // comes back as "a/b".
  for (const QString& group : children(settings, path->group(), true)) names.append(decodeName(group));
  return names;
}

}  // namespace tavlero
