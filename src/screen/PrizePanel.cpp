/*
 * Fills the prize panel from the picture files and the prize table, and lights and restores its
 * labels. LoadPicture and HighlightPicture both ask PanelSlotFor where a picture belongs, so a win
 * finds its slot by the same rule as the load. A label's number is its slot plus 14 for each prize
 * row down, and rowOf gets the row back. Lit labels are recorded in the desk's wonPrizeLabels,
 * from which UnhighlightWonLabels restores them, while PrizeScoring moves the count of recorded
 * labels on.
 */
#include "screen/PrizePanel.h"

#include "pictures/PictureLoader.h"
#include "platform/gui/Colours.h"
#include "platform/gui/Twips.h"
#include "screen/ClickableImage.h"
#include "screen/Playdesk.h"
#include "screen/ReelDisplay.h"
#include "store/PrizeTableHelpers.h"
#include "store/SettingSlots.h"

#include <QFileInfo>
#include <QPixmap>

namespace tavlero::screen {
namespace {

constexpr int kThumbnailTwips = 400;

int rowOf(int label) { return label / 14; }

}  // namespace

PrizePanel::PrizePanel(Playdesk& desk) : desk_(desk) {}

PanelScatters PrizePanel::scatters() const {
  const GameDefinition& def = game();
  return {def.scatterCount, def.scatterList[1][2], def.scatterList[2][2]};
}

void PrizePanel::LoadPicture(int& failed, int picture) {
  const PanelSlot s = PanelSlotFor(picture, scatters(), desk_.v.reels.count, desk_.v.scattersBelow);
  if (s.scatter) {
    LoadPrizeThumbnail(failed, picture, 0, s.slot);
  } else {
    LoadPrizeThumbnail(failed, picture, desk_.v.scattersBelow, 0);
  }
}

void PrizePanel::HighlightPicture(int entry, int picture, int prizeColumn) {
  const PanelSlot s = PanelSlotFor(picture, scatters(), desk_.v.reels.count, desk_.v.scattersBelow);
  if (s.scatter) {
    HighlightPrizeLabel(entry, picture, 0, s.slot, prizeColumn);
  } else {
    HighlightPrizeLabel(entry, picture, desk_.v.scattersBelow, 0, prizeColumn);
  }
}

void PrizePanel::LoadPrizeThumbnail(int& failed, int picture, int below, int fixed) {
  // A scatter comes with its fixed slot; another picture takes its number less below, less 1.
  // Picture 5 with below 1 gets slot 3.
  const int slot = fixed >= 1 ? fixed : picture - below - 1;
  const QString path = storeState().dataDirPrefix + QString::number(picture) + QStringLiteral(".bmp");
  const int side = gui::twipsToPixelsY(desk_.v.thumbScale * kThumbnailTwips);
  // Kept at the largest size a reel picture is drawn: the reel cells (the
  // designer's windows draw it smaller) or the thumbnail here.
  const QSize shown = desk_.reels().pictureSize().expandedTo(QSize(side, side));
  const pictures::LoadedPicture loaded =
      pictures::loadPicture(path, {}, pictures::PictureShown::stretchedInto(shown), &desk_.pictureBudget);
  const QImage& image = loaded.image;
  if (image.isNull() || slot < 0 || slot >= kPanelSlots) {
    const QString where = QFileInfo(path).absoluteFilePath();
    const QString what = image.isNull() && !loaded.missing ? pictures::cannotBeShown(path, loaded)
                                                          : QStringLiteral("Cannot locate nn.bmp; Aborting load!");
    failure_ = what + QStringLiteral("\n\n") + where;
    failed = 1;
    return;
  }
  const QPixmap pixmap = QPixmap::fromImage(image);
  // The reels keep the loaded pixmap and the thumbnail is scaled from it, so the file is read once
  // for both.
  desk_.v.reels.list[picture] = QVariant::fromValue(pixmap);
  ClickableImage* thumb = desk_.ui.imgprizethumb[slot];
  thumb->setPicture(pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  thumb->show();
  showPrizeRows(slot, picture);
}

void PrizePanel::showPrizeRows(int slot, int picture) {
  const GameDefinition& def = game();
  const bool isScatter = def.prizeTable[picture][scatterColumn] == 1;
  const auto canWin = [](int column, int p, int& found) { return CanPictureWinColumn(column, p, found); };
  const std::array<bool, 5> rows = VisiblePrizeRows(picture, isScatter, canWin);
  for (int r = 0; r < 5; ++r) {
    if (!rows[r]) continue;
    // Row 0 is five of a kind, in table column 6. Slot 3 in row 2 gives label 31 and column 8, the
    // prize for three.
    const int label = slot + 14 * r;
    desk_.ui.lblprize[label]->show();
    desk_.ui.lblprizeamt[label]->show();
    desk_.ui.lblprizeamt[label]->setText(QString::number(def.prizeTable[picture][6 + r]));
  }
}

void PrizePanel::HighlightPrizeLabel(int entry, int picture, int below, int fixed, int prizeColumn) {
  const int slot = fixed > 0 ? fixed : picture - below - 1;
  const int label = WonPrizeLabel(slot, prizeColumn);
  DeskVariables& v = desk_.v;
  // Entries count from 1 within a line, on top of the labels of the lines before. After a first
  // line with two wins, entry 1 of the next line goes to place 3. A label past the last place is
  // still lit but not recorded.
  const int place = v.wonPrizeLabelCount + entry;
  if (place >= 1 && place <= kWonLabelPlaces) v.wonPrizeLabels[place] = label;
  if (label >= 0 && label < kPanelLabels) ShowLabelHighlighted(label);
}

void PrizePanel::ShowLabelHighlighted(int label) {
  const int highlight = game().gameSettings[slot::prizeHighlightColour];
  QLabel* count = desk_.ui.lblprize[label];
  QLabel* amount = desk_.ui.lblprizeamt[label];
  // The amount takes the count label's background as its text colour. That background is not
  // changed here, so each flash reads the same colour.
  const int countBack = gui::bgrFromColour(count->palette().color(QPalette::Window));
  SetLabelColours(amount, countBack, highlight);
  SetLabelTextColour(count, highlight);
}

void PrizePanel::ShowLabelNormal(int label) {
  // Label 31 lies in row 2, so it takes the third row colour.
  const int text = game().gameSettings[slot::prizeRowTextColours + rowOf(label)];
  SetLabelTextColour(desk_.ui.lblprize[label], text);
  SetLabelColours(desk_.ui.lblprizeamt[label], text);
}

// Must run before ScoreSpinResult sets wonPrizeLabelCount to 0, or the labels of the last spin can
// no longer be found and stay lit.
void PrizePanel::UnhighlightWonLabels() {
  const DeskVariables& v = desk_.v;
  for (int i = 1; i <= std::min(v.wonPrizeLabelCount, kWonLabelPlaces); ++i) {
    const int label = v.wonPrizeLabels[i];
    if (label >= 0 && label < kPanelLabels) ShowLabelNormal(label);
  }
}

}  // namespace tavlero::screen
