#pragma once
// The process-wide game definition, play state and store state.
//
// Indexes follow the game's own numbering so code reads like the rules:
// pictures 1..14, reels 0..4 in reelStrips and 1..5 elsewhere, stops 1..24.
// Entry 0 of a 1-based record is unused. Flags hold -1 (true) or 0 (false).
//
// Procedures that only compute take these records by const reference, so they
// can run on a copy (a test, a worker thread); windows use the one instance
// returned by game(), play() and storeState().

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

namespace tavlero {

using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;
inline Flag toFlag(bool b) { return b ? kTrue : kFalse; }

constexpr int kMaxPictures = 14;
constexpr int kReels = 5;
constexpr int kStops = 24;
constexpr int kSettingCount = 200;  // slots 1..200 are stored; slot 0 is run-time only
constexpr int kStringCount = 100;
constexpr int kSavedDefaultSettingCount = 65;
constexpr int kPrizeColumns = 11;   // 0 class, 1..5 pay flags, 6..10 prizes for 5..1 of a kind

// Prize-table columns.
enum PrizeColumn : int {
  presenceClassColumn = 0,
  paysLeftToRightColumn = 1,
  scatterColumn = 2,
  paysRightToLeftColumn = 3,
  paysMiddleThreesColumn = 4,
  paysAnyPositionColumn = 5,
  fiveOfAKindColumn = 6,
  fourOfAKindColumn = 7,
  threeOfAKindColumn = 8,
  twoOfAKindColumn = 9,
  oneOfAKindColumn = 10,
};
// Column of the prize for `count` of a kind (1..5).
constexpr int prizeColumnFor(int count) { return 11 - count; }

using PrizeTable = std::array<std::array<int, kPrizeColumns>, kMaxPictures + 1>;
using ReelStrips = std::array<std::array<int, kStops + 1>, kReels>;             // [reel 0..4][stop 1..24]
using ReelPictureCounts = std::array<std::array<int, kMaxPictures + 1>, kReels + 1>;  // [reel 1..5][picture 1..14]
using SettingsArray = std::array<int, kSettingCount + 1>;
using StringsArray = std::array<QString, kStringCount + 1>;

// The stored game definition of one profile (Slotdata.kvx), plus the
// load baselines and the in-memory picture list.
struct GameDefinition {
  int pictureCount = 0;
  // Loop bound of the prize helpers and the cheat picture; follows pictureCount
  // through SetPictureCount.
  int auxPictureCount = 0;
  // The reel pictures, shared with the window that loaded them (a QPixmap in a
  // QVariant, so this record needs no GUI library). Not stored in the database.
  std::array<QVariant, kMaxPictures + 1> pictureList;

  ReelStrips reelStrips{};
  ReelPictureCounts reelPictureCounts{};
  PrizeTable prizeTable{};
  PrizeTable loadedPrizeTable{};
  std::array<std::array<Flag, kMaxPictures + 1>, kMaxPictures + 1> substitutesFor{};  // [s][t]
  std::array<std::array<Flag, 6>, kMaxPictures + 1> substituteReels{};  // [picture][0 scatter mark, 1..5 reels]

  std::array<int, 4> featurePictures{};      // 0 games A, 1 games B, 2 spins A, 3 spins B
  std::array<int, 4> featurePictureOrder{};
  std::array<Flag, 2> featureSlotBClaimed{};
  std::array<std::array<int, 10>, 2> freeGamesParams{};  // [slot 0..1][k 1..9]
  std::array<std::array<int, 16>, 2> freeSpinsParams{};  // [slot 0..1][k 1..15]

  SettingsArray gameSettings{};
  SettingsArray loadedGameSettings{};
  StringsArray gameStrings;
  std::array<int, kSavedDefaultSettingCount + 1> savedDefaultSettings{};
  StringsArray savedDefaultStrings;

  // Derived, not stored.
  int featurePictureSlotsUsed = 0;
  int scatterCount = 0;
  int scatterStopsPerReel = 0;
  std::array<std::array<int, 3>, 3> scatterList{};  // [k 1..2][1 stops per reel, 2 picture]
};

// The game screen's stage on its waitimer. The numbers are the screen's own
// and stay as they are: tests and the pop-up menu's guard compare against 0.
enum SpinStage : int {
  StageIdle = 0,          // waiting for the player
  StageSpinning = 1,      // the reels turn; evaluated and scored when they stop
  StageFeatures = 2,      // feature triggers and money back after the score
  StageFeaturePause = 3,  // a pause before the next free game or spin turns
  StageMeterRunning = 4,  // idle as soon as the prize meter ends
  StageTitle = 5,         // the title banner of a first run or a finished game
  StageWelcome = 6,       // the welcome after the screen is loaded
};

// Run-time state of the program shared between windows; never stored.
struct PlayState {
  int returnAlteredFlag = 0;  // -1 baseline held, 0 renewed, 1 altered since the baseline
  Flag returnIsCurrent = kFalse;
  // The configuration's demand mark: the return must be recalculated before
  // the game can be saved from it. Set and cleared by the configuration panel
  // and the general options.
  Flag returnRecalculationDemanded = kFalse;
  Flag seedChanged = kFalse;
  Flag startingUp = kFalse;
  Flag restartElevated = kFalse;
  Flag handlersEnabled = kFalse;
  Flag spinPrepared = kFalse;
  Flag skipDirectionDraw = kFalse;
  Flag resolutionOk = kTrue;
  Flag taskbarFound = kFalse;
  Flag midiMapperInstalled = kFalse;
  int currentPictureNumber = 1;
  int hiddenFormMode = 0;
  int spinStage = StageIdle;  // a SpinStage
  int thumbActionIndex = 0;
  // The rules' working copies of pending free games and spins, kept here so the
  // save can store them.
  int freeGamesCount = 0;
  int freeSpinsCount = 0;
};

// Where the store is working: the profile and the database being used.
struct StoreState {
  QString dataDirPrefix;     // profile directory with a trailing "/"
  // The profile directory in use before the reel-picture window made another
  // one the profile; "" when it did not change. The new game's quotes
  // database is placed from it once.
  QString previousDataDir;
  QString decimalSeparator = QStringLiteral(".");
  QString databasePath;      // database being opened, closed or compacted
  QString repairPath;
};

GameDefinition& game();
PlayState& play();
StoreState& storeState();

}  // namespace tavlero
