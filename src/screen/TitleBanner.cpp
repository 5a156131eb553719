/*
 * Loads the wallpaper and title bitmaps and renews the title box when it is clicked. One pixmap is
 * shared by both loads, so tiling uses whichever was loaded last. A click repaints the background
 * before the title goes on top; when the title shares the wallpaper, that work is handed to the
 * state machine's title stage.
 */
#include "screen/TitleBanner.h"

#include "pictures/PictureLoader.h"
#include "platform/MessageService.h"
#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "screen/Playdesk.h"
#include "screen/TitleBox.h"
#include "store/SettingSlots.h"


namespace tavlero::screen {
namespace {

constexpr int kOrange = 33023;  // &H80FF
constexpr int kTitleStyles = 6;

}  // namespace

TitleBanner::TitleBanner(Playdesk& desk) : desk_(desk) {}

bool TitleBanner::LoadNamedBitmap(const QString& name, int index) {
  const QString path = game().gameStrings[index];
  // An empty path gives an empty picture without a failure.
  if (path.isEmpty()) {
    spare_ = QPixmap();
    return true;
  }
  // Tiled from the top left over at most the screen: no more of it is seen.
  const QImage image =
      pictures::loadPicture(path, {}, pictures::PictureShown::tiledOver(desk_.size()), &desk_.pictureBudget).image;
  if (!image.isNull()) {
    spare_ = QPixmap::fromImage(image);
    return true;
  }
  // The shared pixmap keeps its former picture after a failed load. Only the wallpaper falls back
  // to a colour.
  messages().show(QStringLiteral("There is a problem loading the ") + name +
                  QStringLiteral(" Bitmap. Continuing to load with default colour ..."));
  if (index == slot::wallpaperBitmapPath) {
    game().gameSettings[slot::wallpaperColour] = kOrange;
    desk_.setBackgroundColour(kOrange);
  }
  return false;
}

void TitleBanner::TileTitleBitmap() { desk_.ui.TA->tile(spare_); }

void TitleBanner::DrawTitle(const QString& text, double centreAngle) {
  desk_.ui.TA->drawTitle(text, centreAngle);
}

void TitleBanner::CaptureWallpaperBehind() {
  TitleBox* ta = desk_.ui.TA;
  ta->setContent(desk_.backgroundUnder(ta->geometry()));
}

// Compares the path texts, and a colour of -1 means that none is set.
bool TitleBanner::merged() const {
  const GameDefinition& def = game();
  return def.gameSettings[slot::titleBackColour] == -1 &&
         def.gameStrings[slot::titleBitmapPath] == def.gameStrings[slot::wallpaperBitmapPath];
}

void TitleBanner::TA_Click() {
  // A running waitimer means a stage is in progress, which the merged branch would overwrite.
  if (desk_.timers.waitimer.isActive()) return;
  GameDefinition& def = game();
  const int back = def.gameSettings[slot::titleBackColour];
  if (back == -1) {
    if (!merged()) {
      TileTitleBitmap();
    } else {
      // The box is hidden now and shown again by stageTitle on a later tick, once the wallpaper
      // behind it has been captured.
      desk_.ui.TA->hide();
      desk_.v.keyPreview = false;
      for (auto* button : desk_.ui.Candy) button->setEnabled(false);
      desk_.show();
      desk_.v.controlsLocked = kTrue;
      play().spinStage = StageTitle;
      desk_.timers.waitimer.setInterval(def.gameSettings[slot::speedClass] * 2);
      desk_.timers.waitimer.start();
    }
  } else {
    desk_.ui.TA->clearTo(gui::colourFromBgr(back));
  }
  // Styles run from 0 to 5 and then start over; style 3 gives an angle of 1.5.
  desk_.v.titleStyle = (desk_.v.titleStyle + 1) % kTitleStyles;
  DrawTitle(def.gameStrings[slot::gameTitle], desk_.v.titleStyle / 2.0);
  def.gameSettings[slot::storedTitleStyle] = desk_.v.titleStyle;
}

}  // namespace tavlero::screen
