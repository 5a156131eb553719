#include "platform/MimeAppsList.h"

#include "platform/WholeFileWrite.h"

#include <QFile>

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

// True when a value names a program: "a.desktop;b.desktop;" names a.desktop.
bool namesAProgram(const QByteArray& value) {
  for (const QByteArray& id : value.split(';'))
    if (!id.trimmed().isEmpty()) return true;
  return false;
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
      if (namesAProgram(text.mid(equals + 1))) return list;  // the user's choice stands
      // The type named with no program: the line is ours to fill.
      return list.left(line.start) + entry + list.mid(line.textEnd);
    }
    if (inFirstDefaults) insertAt = line.next;
  }
  QByteArray result = list;
  if (!result.isEmpty() && !result.endsWith('\n')) result += '\n';
  if (insertAt < 0) {
    if (!result.isEmpty()) result += '\n';
    return result + kDefaultsGroup + '\n' + entry + '\n';
  }
  // The group's last line may have been the file's last, without its line end.
  if (insertAt == list.size()) insertAt = result.size();
  return result.left(insertAt) + entry + '\n' + result.mid(insertAt);
}

bool makeDefaultApplication(const QString& path, const QString& mimeType, const QString& desktopId,
                            QString& failure) {
  QFile file(path);
  QByteArray list;
  const bool existed = file.exists();
  if (existed) {
    if (file.open(QIODevice::ReadOnly)) list = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
      failure = QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + file.errorString();
      return false;
    }
  }
  const QByteArray wanted = withDefaultApplication(list, mimeType, desktopId);
  if (existed && wanted == list) return true;
  return writeWholeFile(path, wanted, failure);
}

}  // namespace tavlero
