#pragma once
// An error as the program reports it: a number, a description and the source
// that raised it. Procedures that can fail return or carry one of these; the
// window that handles it shows it with ShowErrorMessage.

#include <QString>

namespace tavlero {

struct AppError {
  int number = 0;
  QString description;
  QString source;

  bool pending() const { return number != 0; }
  void clear() { *this = AppError{}; }
};

// Number of a cancelled common dialog: cleared silently by the error box.
constexpr int kDialogCancelledError = 32755;

}  // namespace tavlero
