#pragma once
// The common dialogs on screen.

#include "platform/DialogService.h"

#include <QStringList>

namespace tavlero {

class WidgetDialogService : public DialogService {
 public:
  // With nobody at the screen (a script's check of an installed copy, the
  // desktop session ending) no dialog is shown: each is taken as cancelled,
  // and says so on the standard error.
  void setUnattended(bool unattended) { unattended_ = unattended; }

  std::optional<QString> openFile(const OpenFileRequest& request) override;
  std::optional<QString> saveFile(const OpenFileRequest& request) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
  std::optional<int> chooseColour(int initialBgr) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial) override;

 private:
  // True (after telling the standard error) when the dialog is to be taken as cancelled.
  bool nobodyAnswers(const QString& dialog) const;

  bool unattended_ = false;
};

// "Desc|pattern|Desc|pattern" as Qt name filters ("Desc (pattern)"); "*.*" becomes "*".
QStringList qtNameFilters(const QString& filter);

}  // namespace tavlero
