#include "platform/MimeAppsList.h"

#include "platform/MimeTypeChoices.h"
#include "platform/PlainFileRead.h"
#include "platform/WholeFileWrite.h"

#include <QFileInfo>

namespace tavlero {
namespace {

const QByteArray kDefaultsGroup = QByteArrayLiteral("[Default Applications]");

// One line of the list: where it starts, where its text ends (before "\r\n"
// or "\n") and where the next line starts.
struct Line {
  qsizetype start = 0;
  qsizetype textEnd = 0;
  qsizetype next = 0;
};

Line lineAt(const QByteArray& list, qsizetype start) {
  const qsizetype newline = list.indexOf('\n', start);
  Line line{start, newline < 0 ? list.size() : newline, newline < 0 ? list.size() : newline + 1};
  if (line.textEnd > start && list.at(line.textEnd - 1) == '\r') --line.textEnd;
  return line;
}

// The line end of the list's first line; a list of one line or none takes "\n".
QByteArray lineEndOf(const QByteArray& list) {
  const qsizetype newline = list.indexOf('\n');
  return newline > 0 && list.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

QString aboutTheList(const QString& path) {
  return QStringLiteral("Your list of default programs, ") + path + QStringLiteral(", ");
}

// Why a list that is there could not be read, in a sentence.
QString whyUnread(const QString& path, const QFileInfo& info, const PlainFile& read) {
  if (info.isDir()) return QStringLiteral("A folder stands where your list of default programs belongs: ") + path + '.';
  if (read.status == PlainFileStatus::Unreadable)
    return aboutTheList(path) + QStringLiteral("cannot be read: ") + read.reason + QLatin1Char('.');
  return aboutTheList(path) + QStringLiteral("is not a list that can be read.");
}

}  // namespace

QByteArray withDefaultApplication(const QByteArray& list, const QString& mimeType, const QString& desktopId) {
  const QByteArray key = mimeType.toUtf8();
  const QByteArray entry = key + '=' + desktopId.toUtf8();
  bool inDefaults = false;
  bool inFirstDefaults = false;
  qsizetype insertAt = -1;  // after the title or the last key of the first defaults group
  for (qsizetype at = 0; at < list.size();) {
    const Line line = lineAt(list, at);
    const QByteArray text = list.mid(line.start, line.textEnd - line.start).trimmed();
    at = line.next;
    if (text.startsWith('[')) {
      inDefaults = text == kDefaultsGroup;
      inFirstDefaults = inDefaults && insertAt < 0;
      if (inFirstDefaults) insertAt = line.next;
      continue;
    }
    if (!inDefaults || text.isEmpty() || text.startsWith('#')) continue;
    const qsizetype equals = text.indexOf('=');
    if (equals > 0 && text.left(equals).trimmed() == key) {
      if (!desktopIdsIn(text.mid(equals + 1)).isEmpty()) return list;  // the user's choice stands
      // The type named with no program: the line is ours to fill.
      return list.left(line.start) + entry + list.mid(line.textEnd);
    }
    if (inFirstDefaults) insertAt = line.next;
  }
  const QByteArray end = lineEndOf(list);
  QByteArray result = list;
  if (!result.isEmpty() && !result.endsWith('\n')) result += end;
  if (insertAt < 0) {
    if (!result.isEmpty()) result += end;
    return result + kDefaultsGroup + end + entry + end;
  }
  // The group's last line may have been the file's last, without its line end.
  if (insertAt == list.size()) insertAt = result.size();
  return result.left(insertAt) + entry + end + result.mid(insertAt);
}

bool makeDefaultApplication(const QString& path, const QString& mimeType, const QString& desktopId,
                            QString& failure) {
  const QFileInfo info(path);
  // Written through, a link to nothing would make a file where it points,
  // perhaps in a folder of the user's dotfiles that is not there now.
  if (info.isSymLink() && !info.exists()) {
    failure = aboutTheList(path) + QStringLiteral("is a link to ") + info.symLinkTarget() +
              QStringLiteral(", which does not exist.");
    return false;
  }
  QByteArray list;
  if (info.exists()) {
    const PlainFile read = ReadPlainFile(path, kMostMimeAppsListBytes);
    if (read.status != PlainFileStatus::Read) {
      failure = whyUnread(path, info, read);
      return false;
    }
    list = read.bytes;
  }
  const QByteArray wanted = withDefaultApplication(list, mimeType, desktopId);
  if (info.exists() && wanted == list) return true;
  if (info.exists() && readOnlyForUser(info)) {
    failure = aboutTheList(path) + QStringLiteral("is read-only.");
    return false;
  }
  if (writeWholeFile(path, wanted, failure)) return true;
  failure += QLatin1Char('.');
  return false;
}

}  // namespace tavlero
