/*
 * Shows the file, folder, colour and font dialogs as modal Qt widgets and hands back the choice,
 * or nullopt when there is none. Each request first passes nobodyAnswers, which can turn it into a
 * cancel before a dialog is built. Otherwise a local dialog is placed, run through
 * ExecHoldingInput and read before it goes out of scope. Opening and saving share runFileDialog
 * and differ there by the accept mode.
 */
#include "platform/gui/WidgetDialogService.h"

#include "platform/gui/Colours.h"
#include "platform/gui/DialogPlacement.h"
#include "platform/gui/InputGate.h"
#include "platform/gui/SessionEnding.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>

#include <cstdio>

namespace tavlero {

QStringList qtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString description = parts[i];
    // The description often repeats the pattern in brackets; Qt reads the
    // last bracket as the pattern, so keep only the text before it.
    const qsizetype bracket = description.indexOf(QLatin1Char('('));
    // A bracket at the very start stays, since cutting there would leave no description.
    if (bracket > 0) description = description.left(bracket).trimmed();
    // Both texts go in by one arg call, so a "%2" inside a description is not taken for a
    // placeholder.
    result << QStringLiteral("%1 (%2)").arg(description, pattern);
  }
  return result;
}

namespace {

std::optional<QString> runFileDialog(const OpenFileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(nullptr, request.title, request.initialDirectory);
  gui::PlaceOverWindow(dialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (mode == QFileDialog::AcceptOpen) {
    // A dialog that opens a file only opens: it renames, deletes and makes
    // nothing (a click there once deleted the game file being played). The
    // desktop's own dialog may offer all three, so the toolkit's is used.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
  }
  const QStringList filters = qtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    // filterIndex counts from one: 2 selects filters[1]. Zero, or a number past the end, leaves
    // the dialog's own selection.
    if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
  }
  if (gui::ExecHoldingInput(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

// The fallback only names the dialog on the standard error; the dialog itself gets the caller's
// title, even an empty one.
QString titleOr(const QString& title, const char* fallback) {
  return title.isEmpty() ? QString::fromLatin1(fallback) : title;
}

}  // namespace

bool WidgetDialogService::nobodyAnswers(const QString& dialog) const {
  if (!unattended_ && !gui::SessionEnding()) return false;
  std::fprintf(stderr, "Tavlero: nobody is there to answer the dialog \"%s\"; taken as cancelled.\n",
               qPrintable(dialog));
  return true;
}

std::optional<QString> WidgetDialogService::openFile(const OpenFileRequest& request) {
  if (nobodyAnswers(titleOr(request.title, "Open"))) return std::nullopt;
  return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> WidgetDialogService::saveFile(const OpenFileRequest& request) {
  if (nobodyAnswers(titleOr(request.title, "Save As"))) return std::nullopt;
  return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QString> WidgetDialogService::chooseFolder(const QString& title,
                                                         const QString& startFolder) {
  if (nobodyAnswers(titleOr(title, "Find Directory"))) return std::nullopt;
  QFileDialog dialog(nullptr, title, startFolder);
  gui::PlaceOverWindow(dialog);
  dialog.setFileMode(QFileDialog::Directory);
  // Qt heeds this option only in the Directory file mode set above.
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (gui::ExecHoldingInput(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

// A cancel is nullopt and not a number, so that 0 stays a colour the user can choose.
std::optional<int> WidgetDialogService::chooseColour(int initialBgr) {
  if (nobodyAnswers(QStringLiteral("Select Color"))) return std::nullopt;
  QColorDialog dialog(gui::colourFromBgr(initialBgr));
  gui::PlaceOverWindow(dialog);
  if (gui::ExecHoldingInput(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid()) return std::nullopt;
  return gui::bgrFromColour(dialog.selectedColor());
}

std::optional<FontChoice> WidgetDialogService::chooseFont(const FontChoice& initial) {
  if (nobodyAnswers(QStringLiteral("Select Font"))) return std::nullopt;
  QFont start(initial.family);
  // The size must be above zero: Qt refuses any other with a warning and keeps the default size.
  start.setPointSizeF(initial.pointSize);
  start.setBold(initial.bold);
  start.setItalic(initial.italic);
  QFontDialog dialog(start);
  gui::PlaceOverWindow(dialog);
  if (gui::ExecHoldingInput(dialog) != QDialog::Accepted) return std::nullopt;
  const QFont font = dialog.selectedFont();
  return FontChoice{font.family(), font.pointSizeF(), font.bold(), font.italic()};
}

}  // namespace tavlero
