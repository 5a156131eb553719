#pragma once
// Opening a document in the desktop's viewer through the desktop's opener
// (xdg-open, looked up on the PATH), with the document's path as its one
// argument and no shell. The opener runs as a watched child and is never
// waited for: when it cannot be started, or ends with a failure while it is
// still watched, the caller hears of it from the event loop. An opener that
// outlasts its watch has handed the document to a viewer it waits on, and
// how that viewer ends later says nothing about the document.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace tavlero {

class DocumentOpener {
 public:
  // How long an opener is watched for a failure.
  static constexpr std::chrono::milliseconds kWatch{std::chrono::minutes(1)};

  explicit DocumentOpener(std::chrono::milliseconds watch = kWatch);
  // Openers still running are stopped (their viewers go on) and tell nothing.
  ~DocumentOpener();
  DocumentOpener(const DocumentOpener&) = delete;
  DocumentOpener& operator=(const DocumentOpener&) = delete;

  // Starts the opener for `path`; false when there is no opener. When it was
  // started, `failed` (may be empty) is called later if the opener could not
  // run after all or ends with a failure within the watch.
  bool open(const QString& path, std::function<void()> failed);

  // The openers started and not ended yet.
  int running() const;

 private:
  std::chrono::milliseconds watch_;
  std::unique_ptr<QObject> openers_;  // the parent of every opener started
};

}  // namespace tavlero
