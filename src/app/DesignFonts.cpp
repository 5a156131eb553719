/*
 * Checks whether the machine gives each font family of the screens a face of the same metrics, and
 * words a warning for those where it does not. One table of families drives both the lookup of
 * acceptable faces and the resolving. The resolved list is then passed to
 * MissingDesignFontsMessage, which reads the fits flag alone and asks Qt nothing.
 */
#include "app/DesignFonts.h"

#include <QFont>
#include <QFontInfo>

namespace tavlero {
namespace {

struct Equivalents {
  const char* family;
  const char* liberation;
  const char* croscore;
};

constexpr Equivalents kDesignFamilies[] = {
    {"Times New Roman", "Liberation Serif", "Tinos"},
    {"Arial", "Liberation Sans", "Arimo"},
    {"Courier New", "Liberation Mono", "Cousine"},
};

}  // namespace

QStringList MetricCompatibleFaces(const QString& family) {
  for (const Equivalents& e : kDesignFamilies) {
    if (family.compare(QLatin1String(e.family), Qt::CaseInsensitive) == 0)
      return {QLatin1String(e.family), QLatin1String(e.liberation), QLatin1String(e.croscore)};
  }
  // A family outside the table has no known equivalents, so only its own name counts as fitting.
  return {family};
}

std::vector<DesignFont> ResolveDesignFonts() {
  std::vector<DesignFont> fonts;
  for (const Equivalents& e : kDesignFamilies) {
    DesignFont font;
    font.family = QLatin1String(e.family);
    // QFontInfo tells the face really matched, while QFont::family() would just repeat the name
    // asked for. "Arial" resolved to "Liberation Sans" fits; resolved to "DejaVu Sans" it does
    // not.
    font.resolved = QFontInfo(QFont(font.family)).family();
    font.fits = MetricCompatibleFaces(font.family).contains(font.resolved, Qt::CaseInsensitive);
    fonts.push_back(font);
  }
  return fonts;
}

QString MissingDesignFontsMessage(const std::vector<DesignFont>& fonts) {
  QStringList lines;
  for (const DesignFont& font : fonts) {
    if (!font.fits)
      lines << QStringLiteral("\"%1\" is shown in \"%2\", which has other metrics.").arg(font.family, font.resolved);
  }
  // This test must come before the heading and the advice are added, or the text would never be
  // empty.
  if (lines.isEmpty()) return {};
  lines.prepend(QStringLiteral("The fonts the game is laid out for are missing, so some numbers and captions "
                               "may be cut off:"));
  lines << QStringLiteral("Install the fonts of the same metrics (on Debian: apt-get install fonts-liberation2) "
                          "and start the game again.");
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tavlero
