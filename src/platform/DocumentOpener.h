#pragma once
// Opening a document in the desktop's viewer through the desktop's opener
// (xdg-open, looked up on the PATH), with the document's path as its one
// argument and no shell. The opener runs as a watched child and is never
// waited for: the caller hears from the event loop when the opening is
// settled, whether the opener ended (well or not) or its watch passed. An
// opener that outlasts its watch has handed the document to a viewer it
// waits on, and how that viewer ends later says nothing about the document.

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

  // Starts the opener for `path`; false when there is no opener (`settled`
  // is then never called). When it was started, `settled` (may be empty) is
  // called exactly once, from the event loop: with true when the opener
  // could not run after all or ended with a failure within the watch, with
  // false when it ended well or still runs as the watch passes.
  bool open(const QString& path, std::function<void(bool failed)> settled);

  // The openers started and not ended yet, watched or not.
  int running() const;

 private:
  std::chrono::milliseconds watch_;
  std::unique_ptr<QObject> openers_;  // the parent of every opener started
};

}  // namespace tavlero
