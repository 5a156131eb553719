#include "platform/MimeTypeChoices.h"

#include "platform/PlainFileRead.h"

namespace tavlero {
namespace {

enum Group { Defaults, Added, Removed, OtherGroup };

Group groupNamed(const QByteArray& title, const QByteArray& addedGroup) {
  if (title == "[Default Applications]") return Defaults;
  if (title == addedGroup) return Added;
  if (title == "[Removed Associations]") return Removed;
  return OtherGroup;
}

// Appends the ids of `more` that `into` does not hold yet and `refused` does not name.
void appendNew(QStringList& into, const QStringList& more, const QStringList& refused) {
  for (const QString& id : more)
    if (!into.contains(id) && !refused.contains(id)) into.append(id);
}

}  // namespace

void MimeTypeChoices::follow(const MimeTypeChoices& later) {
  // A list's additions are taken before its removals, so a list that both
  // adds and removes a program keeps it.
  appendNew(added, later.added, removed);
  appendNew(removed, later.removed, added);
  appendNew(defaults, later.defaults, {});
}

bool MimeTypeChoices::leaveDefaultTo(const QString& desktopId) const {
  return defaults.isEmpty() && !removed.contains(desktopId) && (added.isEmpty() || added.first() == desktopId);
}

QStringList desktopIdsIn(const QByteArray& value) {
  QStringList ids;
  for (const QByteArray& id : value.split(';'))
    if (!id.trimmed().isEmpty()) ids.append(QString::fromUtf8(id.trimmed()));
  return ids;
}

MimeTypeChoices mimeTypeChoicesIn(const QByteArray& list, const QString& mimeType, const QByteArray& addedGroup) {
  const QByteArray key = mimeType.toUtf8();
  // A group that appears twice is one group, and the last line of a key is its value.
  QStringList found[OtherGroup];
  Group group = OtherGroup;
  for (const QByteArray& raw : list.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith('[')) {
      group = groupNamed(line, addedGroup);
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (group != OtherGroup && equals > 0 && line.left(equals).trimmed() == key)
      found[group] = desktopIdsIn(line.mid(equals + 1));
  }
  MimeTypeChoices choices;
  choices.defaults = found[Defaults];
  choices.added = found[Added];
  choices.removed = found[Removed];
  return choices;
}

MimeTypeChoices mimeTypeChoicesOf(const QStringList& paths, const QString& mimeType) {
  MimeTypeChoices choices;
  for (const QString& path : paths) {
    const PlainFile list = ReadPlainFile(path, kMostMimeAppsListBytes);
    if (list.status == PlainFileStatus::Read) choices.follow(mimeTypeChoicesIn(list.bytes, mimeType));
  }
  return choices;
}

}  // namespace tavlero
