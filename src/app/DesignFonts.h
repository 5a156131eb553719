#pragma once
// The fonts the screens are laid out for ("Times New Roman", "Arial",
// "Courier New") and the faces the machine gives for them. A face of other
// metrics (DejaVu Serif in place of Times New Roman is much wider) clips the
// prize panel's numbers and the captions, so start-up says so.

#include <QString>
#include <QStringList>
#include <vector>

namespace tavlero {

struct DesignFont {
  QString family;     // as the screens name it
  QString resolved;   // the face the machine gives for it
  bool fits = false;  // resolved has the family's metrics
};

// The faces metric-compatible with a design family: the family itself and
// its Liberation (fonts-liberation2) and Croscore equivalents.
QStringList MetricCompatibleFaces(const QString& family);

// Each design family with the face that would be used for it (needs a
// QGuiApplication).
std::vector<DesignFont> ResolveDesignFonts();

// The warning for the families that do not fit, or an empty text when all do.
QString MissingDesignFontsMessage(const std::vector<DesignFont>& fonts);

}  // namespace tavlero
