#pragma once
// The modal text prompt (a title, a prompt and a default answer). Tests queue
// the user's answers; the program asks on screen.

#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QInputDialog;
class QWidget;

namespace tavlero::pictures {

class TextPrompt {
 public:
  virtual ~TextPrompt() = default;
  // The typed text, or std::nullopt when the user cancels.
  virtual std::optional<QString> ask(const QString& title, const QString& prompt,
                                     const QString& defaultText) = 0;
};

// The dialog the program asks with: its prompt wraps to fit the screen and
// shows as typed, since it may carry a path with '&' or '<' in it.
std::unique_ptr<QInputDialog> promptDialog(QWidget* parent, const QString& title, const QString& prompt,
                                           const QString& defaultText);

// The prompt in use: a dialog on screen unless a test installed another.
TextPrompt& textPrompt();
void setTextPrompt(TextPrompt* prompt);

// Test double: answers from a queue (cancel when it is empty) and records
// each prompt shown.
class ScopedScriptedPrompt : public TextPrompt {
 public:
  ScopedScriptedPrompt() { setTextPrompt(this); }
  ~ScopedScriptedPrompt() override { setTextPrompt(nullptr); }
  std::optional<QString> ask(const QString& title, const QString& prompt,
                             const QString& defaultText) override;

  std::deque<std::optional<QString>> answers;
  struct Asked {
    QString title;
    QString prompt;
    QString defaultText;
  };
  std::vector<Asked> asked;
};

}  // namespace tavlero::pictures
