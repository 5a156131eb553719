#include "platform/DialogService.h"

namespace tavlero {
namespace {

template <typename T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue) {
  if (queue.empty()) return std::nullopt;
  // The value is taken out on its own: GCC 12 cannot follow a copy of a
  // whole optional QString and warns that it may be uninitialised.
  const bool cancelled = !queue.front().has_value();
  T value = cancelled ? T{} : std::move(*queue.front());
  queue.pop_front();
  if (cancelled) return std::nullopt;
  return value;
}

ScriptedDialogs& defaultService() {
  static ScriptedDialogs service;
  return service;
}

DialogService* current = nullptr;

}  // namespace

std::optional<QString> ScriptedDialogs::openFile(const OpenFileRequest& request) {
  openRequests.push_back(request);
  return takeFront(files);
}

std::optional<QString> ScriptedDialogs::saveFile(const OpenFileRequest& request) {
  saveRequests.push_back(request);
  return takeFront(savedFiles);
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString&, const QString& startFolder) {
  folderRequests.push_back(startFolder);
  return takeFront(folders);
}

std::optional<int> ScriptedDialogs::chooseColour(int) {
  ++colourRequests;
  return takeFront(colours);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice&) {
  ++fontRequests;
  return takeFront(fonts);
}

DialogService& dialogs() { return current ? *current : defaultService(); }

void setDialogService(DialogService* service) { current = service; }

}  // namespace tavlero
