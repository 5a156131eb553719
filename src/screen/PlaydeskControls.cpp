/*
 * Builds the widgets of the game screen and supplies the helpers that change label captions and
 * colours. CreatePlaydeskControls makes each widget a child of the window, which then owns and
 * deletes it; PlaydeskControls holds plain pointers. Labels that fit their caption carry a dynamic
 * "autoSize" property, set by MarkAutoSize and read back by SetCaption. Colours live in each
 * label's own palette, so one label can be recoloured without touching the rest.
 */
#include "screen/PlaydeskControls.h"

#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "screen/ClickableImage.h"
#include "screen/ReelView.h"
#include "screen/TitleBox.h"

namespace tavlero::screen {
namespace {

QString arrayName(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

template <typename Widget, size_t N>
void createArray(QWidget* desk, std::array<Widget*, N>& widgets, const char* name) {
  for (size_t i = 0; i < N; ++i) {
    widgets[i] = new Widget(desk);
    widgets[i]->setObjectName(arrayName(name, static_cast<int>(i)));
  }
}

void prepareLabels(QWidget* desk, PlaydeskControls& ui) {
  createArray(desk, ui.lblmisc, "lblmisc");
  createArray(desk, ui.lblprize, "lblprize");
  createArray(desk, ui.lblprizeamt, "lblprizeamt");
  createArray(desk, ui.lblprizemeter, "lblprizemeter");
  createArray(desk, ui.lblrandom, "lblrandom");
  createArray(desk, ui.lblmoneyback, "lblmoneyback");
  // An explicit hide() keeps a label hidden when the window appears; without it Qt would show the
  // child along with its parent.
  auto hideAll = [](auto& labels) {
    for (QLabel* label : labels) {
      label->hide();
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  };
  hideAll(ui.lblprize);
  hideAll(ui.lblprizeamt);
  hideAll(ui.lblmoneyback);
  for (int i : {1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}) ui.lblmisc[i]->hide();
  for (QLabel* label : ui.lblmisc) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (QLabel* label : ui.lblprizemeter) label->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (QLabel* label : ui.lblrandom) {
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
  }
  for (int i : {0, 4, 8, 9, 10, 11, 12, 13}) MarkAutoSize(ui.lblmisc[i]);
  // Quotes come from a file: "<Enter>" in one is text, never markup.
  for (int i : {10, 11, 12, 13}) ui.lblmisc[i]->setTextFormat(Qt::PlainText);
  // Captions given by the window's design.
  ui.lblmisc[5]->setText(QStringLiteral("Scatters"));
  ui.lblmisc[6]->setText(QStringLiteral("$"));
  ui.lblrandom[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLabel* label : ui.lblprizemeter) MarkAutoSize(label);
  for (QLabel* label : ui.lblmoneyback) MarkAutoSize(label);
  // The meters and the tooltip of the win meter need mouse hover.
  ui.lblprizemeter[1]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  // This must follow the loop that made all lblmisc labels transparent to the mouse, or that loop
  // would switch hover off again.
  ui.lblmisc[4]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

}  // namespace

void CreatePlaydeskControls(QWidget* desk, PlaydeskControls& ui) {
  // Qt stacks later siblings above earlier ones, so the reel view made first lies lowest and the
  // labels made last lie on top.
  ui.frapicarea = new ReelView(desk);
  ui.frapicarea->setObjectName(QStringLiteral("frapicarea"));
  ui.TA = new TitleBox(desk);
  ui.TA->setObjectName(QStringLiteral("TA"));
  ui.Quotez = new ClickableImage(desk);
  ui.Quotez->setObjectName(QStringLiteral("Quotez"));
  createArray(desk, ui.imgprizethumb, "imgprizethumb");
  for (ClickableImage* thumb : ui.imgprizethumb) thumb->hide();
  createArray(desk, ui.Candy, "Candy");
  for (gui::StyledButton* button : ui.Candy) button->setEnabled(false);
  prepareLabels(desk, ui);
  // A default QColor is invalid, so the pointers get a real colour before the first paint.
  ui.shapes.pointerColours.fill(Qt::cyan);
}

void MarkAutoSize(QLabel* label) { label->setProperty("autoSize", true); }

// Calling setText alone skips the resize, so an auto-sized label could keep its old width and cut
// off a longer caption.
void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  if (label->property("autoSize").toBool()) label->adjustSize();
}

void SetLabelColours(QLabel* label, int textBgr, int backBgr) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, gui::colourFromBgr(textBgr));
  // With the default backBgr of -1 the old Window colour stays in the palette but is no longer
  // painted, because the fill is switched off below.
  if (backBgr >= 0) palette.setColor(QPalette::Window, gui::colourFromBgr(backBgr));
  label->setPalette(palette);
  label->setAutoFillBackground(backBgr >= 0);
}

void SetLabelTextColour(QLabel* label, int textBgr) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, gui::colourFromBgr(textBgr));
  label->setPalette(palette);
}

int LabelTextColour(const QLabel* label) {
  return gui::bgrFromColour(label->palette().color(QPalette::WindowText));
}

}  // namespace tavlero::screen
