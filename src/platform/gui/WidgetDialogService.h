#pragma once
// The common dialogs on screen.

#include "platform/DialogService.h"

#include <QStringList>

namespace tavlero {

class WidgetDialogService : public DialogService {
 public:
  std::optional<QString> openFile(const OpenFileRequest& request) override;
  std::optional<QString> saveFile(const OpenFileRequest& request) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
  std::optional<int> chooseColour(int initialBgr) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
};

// "Desc|pattern|Desc|pattern" as Qt name filters ("Desc (pattern)"); "*.*" becomes "*".
QStringList qtNameFilters(const QString& filter);

}  // namespace tavlero
