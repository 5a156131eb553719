#pragma once
// Every common dialog of the program (open file, folder, colour, font) goes
// through this service, so tests can queue the user's choices and read the
// requests made. A cancelled dialog answers std::nullopt.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace tavlero {

struct OpenFileRequest {
  QString title;
  QString initialDirectory;
  // Pairs of description and pattern separated by "|", as
  // "Tavlero (Slotdata.kvx)|Slotdata.kvx|All Files (*.*)|*.*".
  QString filter;
  int filterIndex = 1;  // 1-based
};

struct FontChoice {
  QString family;
  double pointSize = 10.0;
  bool bold = false;
  bool italic = false;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // The chosen file's full path.
  virtual std::optional<QString> openFile(const OpenFileRequest& request) = 0;
  // The full path of a file to write; `initialDirectory` may end in the name
  // offered. The dialog asks before the choice of an existing file.
  virtual std::optional<QString> saveFile(const OpenFileRequest& request) = 0;
  virtual std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) = 0;
  // Colours are 24-bit BGR values.
  virtual std::optional<int> chooseColour(int initialBgr) = 0;
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;
};

// The service in use; a scripted one until the application installs the real one.
DialogService& dialogs();
// Installs a service (not owned); nullptr returns to the default scripted one.
void setDialogService(DialogService* service);

// Test double: answers from queues (cancel when a queue is empty) and
// records every request.
class ScriptedDialogs : public DialogService {
 public:
  std::optional<QString> openFile(const OpenFileRequest& request) override;
  std::optional<QString> saveFile(const OpenFileRequest& request) override;
  std::optional<QString> chooseFolder(const QString& title, const QString& startFolder) override;
  std::optional<int> chooseColour(int initialBgr) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial) override;

  std::deque<std::optional<QString>> files;
  std::deque<std::optional<QString>> savedFiles;
  std::deque<std::optional<QString>> folders;
  std::deque<std::optional<int>> colours;
  std::deque<std::optional<FontChoice>> fonts;
  std::vector<OpenFileRequest> openRequests;
  std::vector<OpenFileRequest> saveRequests;
  std::vector<QString> folderRequests;
  int colourRequests = 0;
  int fontRequests = 0;
};

// Installs a ScriptedDialogs for the lifetime of the object (tests).
class ScopedScriptedDialogs : public ScriptedDialogs {
 public:
  ScopedScriptedDialogs() { setDialogService(this); }
  ~ScopedScriptedDialogs() override { setDialogService(nullptr); }
};

}  // namespace tavlero
