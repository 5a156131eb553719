// The data the program ships, as committed in data/share: the default
// profile loads without a complaint and is a playable machine, and every
// file the program's defaults name is there.

#include "AppTestSupport.h"
#include "helpers/SharedHelpers.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"
#include "platform/gui/Colours.h"
#include "platform/gui/StyledButton.h"
#include "returns/ExactReturn.h"
#include "store/DefaultProfiles.h"
#include "store/GameDatabase.h"
#include "store/GameRecords.h"
#include "store/PayRulesRevision.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace tavlero {
namespace {

using namespace tavlero::slot;

class ShippedDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::guiApplication();
    ASSERT_TRUE(home.isValid());
    environment.set("TAVLERO_SHARE_DIR", test::shippedDirectory().toLocal8Bit());
    environment.set("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    environment.set("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  }

  // Loads a copy of the shipped default profile as the game screen does.
  bool loadDefaultProfile() {
    EXPECT_TRUE(seedDefaultProfile());
    storeState().dataDirPrefix = defaultProfileDirectory() + "/";
    game().gameSettings[newGameProfile] = 1;
    ResetNewGameSettings();
    return LoadGameInputs();
  }

  QTemporaryDir home;
  test::ScopedEnvironment environment;
  // The first load registers the file type, which may ask the desktop's tools to refresh.
  test::RecordingProcesses processes;
  ScopedScriptedMessages boxes;
};

TEST_F(ShippedDataTest, DefaultProfileLoadsWithoutAComplaintAsAFirstRun) {
  ASSERT_TRUE(loadDefaultProfile());
  for (const auto& box : boxes.shown) ADD_FAILURE() << box.text.toStdString();
  const GameDefinition& def = game();
  EXPECT_EQ(def.gameSettings[baseDataFlag], 1);
  EXPECT_EQ(def.gameSettings[dataFormatVersion], kPayRulesFormatVersion);
  EXPECT_EQ(def.gameSettings[savedCash], 250);
  EXPECT_GT(def.gameSettings[speedClass], 0);  // measured on this machine
  EXPECT_EQ(def.gameStrings[gameTitle], "Tavlero_Game!");
}

TEST_F(ShippedDataTest, DefaultMachineHasFourteenPicturesOnEveryReel) {
  ASSERT_TRUE(loadDefaultProfile());
  const GameDefinition& def = game();
  ASSERT_EQ(def.pictureCount, 14);
  for (int reel = 0; reel < kReels; ++reel) {
    std::array<int, kMaxPictures + 1> seen{};
    for (int stop = 1; stop <= kStops; ++stop) {
      const int picture = def.reelStrips[reel][stop];
      ASSERT_GE(picture, 1);
      ASSERT_LE(picture, 14);
      ++seen[picture];
      const int next = def.reelStrips[reel][stop % kStops + 1];
      EXPECT_NE(picture, next) << "reel " << reel << " stop " << stop;
    }
    int total = 0;
    for (int picture = 1; picture <= 14; ++picture) {
      EXPECT_EQ(seen[picture], def.reelPictureCounts[reel + 1][picture]) << reel << " " << picture;
      EXPECT_GE(seen[picture], 1);
      total += def.reelPictureCounts[reel + 1][picture];
    }
    EXPECT_EQ(total, kStops);
  }
}

TEST_F(ShippedDataTest, EachPicturePaysLessThanTheOneBeforeIt) {
  ASSERT_TRUE(loadDefaultProfile());
  const PrizeTable& prizes = game().prizeTable;
  for (int picture = 1; picture <= 14; ++picture) {
    EXPECT_EQ(prizes[picture][paysLeftToRightColumn], 1);
    EXPECT_EQ(prizes[picture][scatterColumn], 0);
    EXPECT_GT(prizes[picture][threeOfAKindColumn], 0);
    for (int column = fiveOfAKindColumn; column < oneOfAKindColumn; ++column) {
      EXPECT_GE(prizes[picture][column], prizes[picture][column + 1]) << picture << " " << column;
      if (picture > 1) {
        EXPECT_LE(prizes[picture][column], prizes[picture - 1][column]) << picture;
      }
    }
  }
}

TEST_F(ShippedDataTest, EveryDefaultSoundMusicAndPictureFileIsShipped) {
  ASSERT_TRUE(loadDefaultProfile());
  for (int s = soundFiles; s < midiFiles + kMidiFileCount; ++s)
    EXPECT_TRUE(FileExists(game().gameStrings[s])) << s << " " << game().gameStrings[s].toStdString();
  EXPECT_TRUE(FileExists(game().gameStrings[wallpaperBitmapPath]));
  for (const char* name : {"help.wav", "blank.bmp", "news.jpg", "tavlero.png"})
    EXPECT_TRUE(FileExists(programDirectory() + "/" + name)) << name;
  std::vector<QImage> pictures;
  for (int picture = 1; picture <= 14; ++picture) {
    const QImage image(defaultProfileDirectory() + QString("/%1.bmp").arg(picture));
    EXPECT_EQ(image.size(), QSize(120, 120)) << picture;
    for (size_t other = 0; other < pictures.size(); ++other)
      EXPECT_NE(image, pictures[other]) << "pictures " << other + 1 << " and " << picture << " are the same";
    pictures.push_back(image);
  }
  // Every help context a window of the program carries has a page of its own.
  for (int context : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}) {
    EXPECT_EQ(helpPagePath(context), programDirectory() + QString("/help/%1.html").arg(context)) << context;
    EXPECT_TRUE(FileExists(helpPagePath(context))) << context;
  }
  EXPECT_TRUE(FileExists(helpPagePath(0)));
}

// Relative luminance of a colour on an sRGB screen.
double luminance(const QColor& colour) {
  const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor averageColour(const QImage& image) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      r += qRed(p);
      g += qGreen(p);
      b += qBlue(p);
    }
  }
  const double n = static_cast<double>(image.width()) * image.height();
  return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

TEST_F(ShippedDataTest, EveryTextColourReadsOnTheWallpaper) {
  ASSERT_TRUE(loadDefaultProfile());
  const GameDefinition& def = game();
  ASSERT_EQ(def.gameSettings[wallpaperColour], -1);  // the wallpaper picture shows
  ASSERT_EQ(def.gameStrings[titleBitmapPath], def.gameStrings[wallpaperBitmapPath]);  // so does the title's
  const QImage wallpaper(def.gameStrings[wallpaperBitmapPath]);
  ASSERT_FALSE(wallpaper.isNull());
  const QColor average = averageColour(wallpaper);
  // Texts drawn straight on the wallpaper: captions, the title, the prize
  // amounts of each row, prize money, the lit labels and lights, the
  // free-spin caption.
  std::vector<int> colourSlots = {wallpaperTextColour, titleTextColour, prizeMoneyColour, prizeHighlightColour,
                            textHighlightColour, winningLinesColour};
  for (int row = 0; row < 5; ++row) colourSlots.push_back(prizeRowTextColours + row);
  for (int s : colourSlots) {
    const QColor text = gui::colourFromBgr(def.gameSettings[s]);
    EXPECT_GE(contrast(text, average), 3.0) << "setting " << s << " " << text.name().toStdString() << " on "
                                            << average.name().toStdString();
  }
}

// A band of hues (degrees, lo > hi wraps past red) and the least share of
// the coloured pixels that must fall in it.
struct HueBand {
  int lo, hi;
  double share;
};

struct ButtonLook {
  const char* name;
  std::vector<HueBand> bands;
  double paleShare = 0;  // least share of all pixels that are near white
};

bool inBand(int hue, const HueBand& band) {
  return band.lo <= band.hi ? hue >= band.lo && hue <= band.hi : hue >= band.lo || hue <= band.hi;
}

// The button's face without its border and corners.
QImage buttonFace(int style, int textColour, const QString& caption = QString()) {
  gui::StyledButton button;
  button.setText(caption);
  button.setStyleIndex(style);
  button.setTextColour(textColour);
  button.resize(150, 48);
  const QImage whole = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return whole.copy(whole.rect().adjusted(8, 8, -8, -8));
}

// Each spin- and bet-button style looks like its name, and the default
// caption reads on it as every text colour of the screen does: at least 3:1
// against the average colour of what lies behind it.
TEST_F(ShippedDataTest, EveryButtonStyleLooksLikeItsNameAndItsDefaultCaptionReads) {
  ASSERT_TRUE(loadDefaultProfile());
  const std::vector<ButtonLook> looks = {
      {"ACSpiralRainbow", {{330, 29, 0.05}, {30, 89, 0.05}, {90, 149, 0.05}, {150, 209, 0.05}, {210, 269, 0.05},
                           {270, 329, 0.05}}},
      {"ACCyanWater", {{170, 200, 0.8}}},
      {"ACBlueBubblyWater", {{195, 240, 0.8}}, 0.01},
      {"ACAuroraZone", {{100, 170, 0.2}, {220, 300, 0.2}}},
      {"ACGreenWater", {{90, 165, 0.8}}},
      {"ACTriColorTemple", {{340, 20, 0.2}, {35, 60, 0.2}, {90, 160, 0.2}}},
      {"ACUnderwaterClouds", {{185, 225, 0.8}}, 0.1},
      {"ACLollipopLand", {{300, 345, 0.8}}},
      {"ACPictureX1", {{30, 55, 0.8}}},
  };
  ASSERT_EQ(looks.size(), static_cast<size_t>(gui::StyledButton::kStyleCount));
  // The nine looks one under another, for a person to look at.
  QImage sheet(134, 32 * gui::StyledButton::kStyleCount, QImage::Format_RGB32);
  for (int style = 0; style < gui::StyledButton::kStyleCount; ++style) {
    const QImage face = buttonFace(style, game().gameSettings[spinButtonTextColour], game().gameStrings[spinButtonTitle]);
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) sheet.setPixel(x, 32 * style + y, face.pixel(x, y));
  }
  const QString artifacts = QCoreApplication::applicationDirPath() + QStringLiteral("/../artifacts/app");
  QDir().mkpath(artifacts);
  sheet.save(artifacts + QStringLiteral("/button-styles.png"));
  for (int textSlot : {spinButtonTextColour, betButtonTextColour}) {
    const int textColour = game().gameSettings[textSlot];
    for (int style = 0; style < gui::StyledButton::kStyleCount; ++style) {
      const ButtonLook& look = looks[static_cast<size_t>(style)];
      const QImage face = buttonFace(style, textColour);
      const QColor average = averageColour(face);
      EXPECT_GE(contrast(gui::colourFromBgr(textColour), average), 3.0)
          << look.name << ": caption " << gui::colourFromBgr(textColour).name().toStdString() << " on "
          << average.name().toStdString();
      std::vector<int> hues;
      int pale = 0;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
          const QColor c = face.pixelColor(x, y);
          if (c.hsvSaturationF() >= 0.2) hues.push_back(c.hsvHue());
          else if (c.valueF() >= 0.85) ++pale;
        }
      }
      ASSERT_FALSE(hues.empty()) << look.name << " has no colour";
      for (const HueBand& band : look.bands) {
        const auto in = std::count_if(hues.begin(), hues.end(), [&](int h) { return inBand(h, band); });
        EXPECT_GE(static_cast<double>(in) / hues.size(), band.share)
            << look.name << ": hues " << band.lo << ".." << band.hi << " on " << average.name().toStdString();
      }
      EXPECT_GE(static_cast<double>(pale) / (face.width() * face.height()), look.paleShare) << look.name;
    }
  }
}

// The return with money back, as the designer's return panel computes it.
TEST_F(ShippedDataTest, DefaultMachineReturnsBetween92And97PerCent) {
  ASSERT_TRUE(loadDefaultProfile());
  const GameDefinition& def = game();
  const ExactReturnResult result = CalculateExactReturn(def, def.reelPictureCounts, def.pictureCount);
  ASSERT_TRUE(result.completed) << result.failure.toStdString();
  const ReturnFigures& f = result.figures;
  ASSERT_GT(def.gameSettings[moneyBackSpins], 0);  // money back is part of the machine
  const float withMoneyBack = MoneyBackReturn(f.returnPercent, f.bestRatio);
  EXPECT_GE(withMoneyBack, 92.0f) << "plain return " << f.returnPercent;
  EXPECT_LE(withMoneyBack, 97.0f) << "plain return " << f.returnPercent;
  EXPECT_LT(f.returnPercent, withMoneyBack);
}

// The statistics page shows the shipped machine's figures from the first
// start: they are stored, and they are the ones a recalculation gives.
TEST_F(ShippedDataTest, DefaultProfileStoresTheFiguresARecalculationGives) {
  ASSERT_TRUE(loadDefaultProfile());
  const GameDefinition& def = game();
  EXPECT_GT(def.gameSettings[returnWhole], 0);
  EXPECT_GT(def.gameSettings[moneyBackReturnWhole], def.gameSettings[returnWhole]);
  EXPECT_GT(def.gameSettings[noPrizeChanceWhole], 0);
  const ExactReturnResult result = CalculateExactReturn(def, def.reelPictureCounts, def.pictureCount);
  ASSERT_TRUE(result.completed) << result.failure.toStdString();
  SettingsArray recalculated = def.gameSettings;
  ASSERT_TRUE(StoreExactReturn(result, recalculated));
  for (std::size_t s = 0; s < recalculated.size(); ++s) EXPECT_EQ(def.gameSettings[s], recalculated[s]) << "slot " << s;
}

TEST_F(ShippedDataTest, HallOfFameIsEmpty) {
  const QString path = seedUserFile("Hallfame.kvx");
  ASSERT_FALSE(path.isEmpty());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM Hall", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST_F(ShippedDataTest, DefaultProfileShowsQuotesFromTheUsersCopyOfTheLibrary) {
  ASSERT_TRUE(loadDefaultProfile());
  EXPECT_EQ(game().gameStrings[quotesDirectory], userDataDirectory() + "/");
  EXPECT_NE(game().gameSettings[bigPictures], 1);
  EXPECT_TRUE(QFile::exists(userDataDirectory() + "/Quotes.kvx"));
}

}  // namespace
}  // namespace tavlero
