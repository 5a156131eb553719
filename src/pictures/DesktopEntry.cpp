/*
 * Escapes values in layers and puts them into a desktop entry's text. An Exec argument is quoted
 * first and then escaped as a string, and one value that cannot be written makes the whole entry
 * nullopt.
 */
#include "pictures/DesktopEntry.h"

namespace tavlero::pictures {

std::optional<QString> DesktopEntryString(const QString& value) {
  QString out;
  out.reserve(value.size() + 8);
  bool leading = true;
  for (const QChar c : value) {
    // Only blanks before the first other character are escaped: two blanks and "a b" become \s\sa
    // b.
    if (c == QLatin1Char(' ') && leading) {
      out += QStringLiteral("\\s");
      continue;
    }
    leading = false;
    switch (c.unicode()) {
      case '\\': out += QStringLiteral("\\\\"); break;
      case '\n': out += QStringLiteral("\\n"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      default:
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return std::nullopt;
        out += c;
    }
  }
  return out;
}

std::optional<QString> DesktopExecArgument(const QString& argument) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : argument) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c == QLatin1Char('%') ? QStringLiteral("%%") : QString(c);
  }
  quoted += QLatin1Char('"');
  // The second pass doubles the backslashes of the first: $ becomes \$ and then \\$, while a
  // single backslash ends as four.
  return DesktopEntryString(quoted);
}

std::optional<QString> ProfileDesktopEntry(const ProfileShortcutEntry& entry) {
  const std::optional<QString> name = DesktopEntryString(entry.name);
  const std::optional<QString> path = DesktopEntryString(entry.profile);
  const std::optional<QString> exec = DesktopExecArgument(entry.program);
  if (!name || !path || !exec) return std::nullopt;
  // The three values go in with one arg call, which replaces all markers in a single pass. Chained
  // calls would also replace a "%2" that stands in a profile's name.
  return QStringLiteral("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=%1\n"
                        "Comment=Tavlero Profile\n"
                        "Exec=%2\n"
                        "Path=%3\n"
                        "Terminal=false\n"
                        "Categories=Game;\n")
      .arg(*name, *exec, *path);
}

}  // namespace tavlero::pictures
