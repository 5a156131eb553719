#include "platform/DialogService.h"

namespace tavlero {
namespace {

template <typename T>
std::optional<T> takeFront(std::deque<std::optional<T>>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<T> answer = queue.front();
  queue.pop_front();
  return answer;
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
