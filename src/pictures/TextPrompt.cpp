#include "pictures/TextPrompt.h"

#include <QApplication>
#include <QInputDialog>

namespace tavlero::pictures {
namespace {

class DialogPrompt : public TextPrompt {
 public:
  std::optional<QString> ask(const QString& title, const QString& prompt,
                             const QString& defaultText) override {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok) return std::nullopt;
    return text;
  }
};

TextPrompt* installed = nullptr;

}  // namespace

TextPrompt& textPrompt() {
  static DialogPrompt onScreen;
  return installed ? *installed : onScreen;
}

void setTextPrompt(TextPrompt* prompt) { installed = prompt; }

std::optional<QString> ScopedScriptedPrompt::ask(const QString& title, const QString& prompt,
                                                 const QString& defaultText) {
  asked.push_back({title, prompt, defaultText});
  if (answers.empty()) return std::nullopt;
  const bool cancelled = !answers.front().has_value();
  const QString text = answers.front().value_or(QString());
  answers.pop_front();
  if (cancelled) return std::nullopt;
  return text;
}

}  // namespace tavlero::pictures
