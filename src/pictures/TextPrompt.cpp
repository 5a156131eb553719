/*
 * Asks the user for a line of text through a replaceable prompt. Callers go through textPrompt(),
 * which yields the on-screen dialog unless another prompt is installed; the scripted one installs
 * itself and answers from its queue.
 */
#include "pictures/TextPrompt.h"

#include "platform/gui/DialogPlacement.h"
#include "platform/gui/InputGate.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>

namespace tavlero::pictures {
namespace {

class DialogPrompt : public TextPrompt {
 public:
  std::optional<QString> ask(const QString& title, const QString& prompt,
                             const QString& defaultText) override {
    const std::unique_ptr<QInputDialog> dialog = promptDialog(nullptr, title, prompt, defaultText);
    gui::PlaceOverWindow(*dialog);
    if (gui::ExecHoldingInput(*dialog) != QDialog::Accepted) return std::nullopt;
    return dialog->textValue();
  }
};

// Not owned: whoever installs a prompt must reset this before the prompt is destroyed.
TextPrompt* installed = nullptr;

}  // namespace

std::unique_ptr<QInputDialog> promptDialog(QWidget* parent, const QString& title, const QString& prompt,
                                           const QString& defaultText) {
  auto dialog = std::make_unique<QInputDialog>(parent);
  dialog->setWindowTitle(title);
  dialog->setInputMode(QInputDialog::TextInput);
  // The label is the input's buddy: a doubled '&' is how it shows one.
  dialog->setLabelText(QString(prompt).replace(QLatin1Char('&'), QLatin1String("&&")));
  dialog->setTextValue(defaultText);
  // Plain text keeps a '<' in a path from being read as markup.
  if (auto* label = dialog->findChild<QLabel*>()) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
  }
  const QWidget* over = parent ? parent : QApplication::activeWindow();
  const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
  // Nine tenths of the available width: 1728 of 1920 pixels.
  if (screen) dialog->setMaximumWidth(screen->availableGeometry().width() * 9 / 10);
  return dialog;
}

TextPrompt& textPrompt() {
  static DialogPrompt onScreen;
  return installed ? *installed : onScreen;
}

void setTextPrompt(TextPrompt* prompt) { installed = prompt; }

std::optional<QString> ScopedScriptedPrompt::ask(const QString& title, const QString& prompt,
                                                 const QString& defaultText) {
  // Recorded before the queue is looked at, so cancelled prompts are listed too.
  asked.push_back({title, prompt, defaultText});
  if (answers.empty()) return std::nullopt;
  // A queued nullopt is used up and cancels; a queued empty string is returned as typed text.
  const bool cancelled = !answers.front().has_value();
  const QString text = answers.front().value_or(QString());
  answers.pop_front();
  if (cancelled) return std::nullopt;
  return text;
}

}  // namespace tavlero::pictures
