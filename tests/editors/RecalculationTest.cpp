// Recalculate Return Now on the shipped design, run off the GUI thread the
// way the panel runs it, against the return code called directly.
#include "ShippedProfile.h"

#include "editors/GameTypeModel.h"
#include "editors/ReturnRecalculation.h"
#include "store/SettingSlots.h"

#include <QEventLoop>
#include <QTimer>

namespace tavlero::editors::test {
namespace {

using namespace slot;

// Slots compared after a run. The spin count is left out because beginRecalculation changes its
// sign, so tests that care about it check it separately.
constexpr int kFigureSlots[] = {returnWhole,         returnFraction,         moneyBackReturnWhole,
                                moneyBackReturnFraction, noPrizeChanceWhole, noPrizeChanceFraction,
                                returnFractionZeros, moneyBackReturnFractionZeros, noPrizeChanceFractionZeros,
                                thresholdWinCount};

// Waits for the run to report; a generous limit only catches a hang.
bool waitFor(ReturnRecalculation& run) {
  // A run that is already over has no finished signal left to give, so without this test the loop
  // would sit until the timer fires. The timer quits the same loop, and that is why the result
  // comes from running() and not from how exec() ended.
  if (!run.running()) return true;
  QEventLoop loop;
  QObject::connect(&run, &ReturnRecalculation::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(240000, &loop, &QEventLoop::quit);
  loop.exec();
  return !run.running();
}

class RecalculationTest : public ShippedProfile {
 protected:
  void SetUp() override {
    // The base SetUp has to run first: it loads the shipped profile into game(), which would
    // overwrite the edits below.
    ShippedProfile::SetUp();
    // A design the exact return can take: all wins, no features, no substitutes.
    GameDefinition& def = game();
    def.gameSettings[allWinsPay] = 1;
    def.featurePictures = {};
    def.featurePictureOrder = {};
    for (auto& row : def.substitutesFor) row.fill(kFalse);
    // With money back on, the money-back slots of kFigureSlots take part in the comparison too.
    def.gameSettings[moneyBackSpins] = 10;
    def.gameSettings[moneyBackThreshold] = 2;
  }
  void expectSameFigures(const SettingsArray& expected) {
    for (int n : kFigureSlots) EXPECT_EQ(game().gameSettings[n], expected[n]) << "slot " << n;
  }
  GameTypeModel model;
};

TEST_F(RecalculationTest, ExactReturnStoresWhatTheCalculationGives) {
  // A spin count of zero selects the exact calculation; a non-zero one selects the simulation.
  game().gameSettings[monteCarloSpins] = 0;
  model.load();
  ASSERT_EQ(model.beginRecalculation().kind, RecalculationRequest::Exact);
  const GameDefinition design = model.recalculationDesign();
  // StoreExactReturn writes into this copy and not into game(), so the directly computed figures
  // stay apart from those the model stores later.
  SettingsArray expected = game().gameSettings;
  const ExactReturnResult direct = CalculateExactReturn(design, design.reelPictureCounts, design.pictureCount);
  ASSERT_TRUE(direct.completed) << direct.failure.toStdString();
  ASSERT_TRUE(StoreExactReturn(direct, expected));

  ReturnRecalculation run;
  run.startExact(design);
  ASSERT_TRUE(waitFor(run));
  ASSERT_FALSE(run.cancelled());
  model.finishExactRecalculation(run.exactResult());
  expectSameFigures(expected);
  // Two paths that both gave zero would still agree slot by slot; this rules that out.
  EXPECT_GT(game().gameSettings[returnWhole], 0);
  EXPECT_FALSE(model.demandShows());
  EXPECT_TRUE(model.returnCheck());
}

TEST_F(RecalculationTest, SampledReturnStoresWhatTheSimulationGivesAndReportsProgress) {
  // The minus sign marks a sample as stale. Beginning the recalculation makes it positive again,
  // here from -50000 to 50000, with the size unchanged.
  game().gameSettings[monteCarloSpins] = -50000;
  game().gameSettings[jackpotEnabled] = 0;
  model.load();
  ASSERT_EQ(model.beginRecalculation().kind, RecalculationRequest::Sampled);
  EXPECT_EQ(game().gameSettings[monteCarloSpins], 50000);
  SampledReturnOptions options;
  // The direct call and the run share one seed and one thread count; otherwise two samplings could
  // not be expected to match slot for slot.
  options.seed = 4242;
  options.threads = 2;
  const GameDefinition design = model.recalculationDesign();
  SettingsArray expected = game().gameSettings;
  ASSERT_TRUE(StoreSampledReturn(SimulateReturn(design, options), expected));

  ReturnRecalculation run;
  QStringList captions;
  QObject::connect(&run, &ReturnRecalculation::progress, [&](const QString& caption) { captions << caption; });
  run.startSampled(design, options);
  ASSERT_TRUE(waitFor(run));
  model.finishSampledRecalculation(run.sampledResult());
  expectSameFigures(expected);
  EXPECT_EQ(game().gameSettings[monteCarloSpins], 50000);
  ASSERT_FALSE(captions.isEmpty());
  for (const QString& caption : captions) EXPECT_TRUE(caption.startsWith(QLatin1String("Processed "))) << caption.toStdString();
}

TEST_F(RecalculationTest, CancelledRunStoresNothing) {
  // The sample is large so that cancel() arrives while the simulation is still at work.
  game().gameSettings[monteCarloSpins] = -5000000;
  game().gameSettings[paidSpinsPlayed] = 3;
  game().gameSettings[jackpotEnabled] = 0;
  model.load();
  // The controls are written back before the snapshot, so whatever storing them changes is not
  // mistaken for an effect of the cancelled run.
  model.storeControls();
  const SettingsArray before = game().gameSettings;
  ASSERT_EQ(model.beginRecalculation().kind, RecalculationRequest::Sampled);
  ReturnRecalculation run;
  run.startSampled(model.recalculationDesign(), SampledReturnOptions{});
  run.cancel();
  ASSERT_TRUE(waitFor(run));
  ASSERT_TRUE(run.cancelled());
  model.cancelRecalculation();
  // The whole array is compared, so the spin count must also be back at -5000000 after
  // beginRecalculation had made it positive.
  EXPECT_EQ(game().gameSettings, before);
  EXPECT_FALSE(model.view.busy);
  EXPECT_EQ(model.view.recalcCaption, QStringLiteral("&Recalculate Return Now"));
}

TEST_F(RecalculationTest, DeclinedJackpotWarningLeavesThePanelAsItWas) {
  game().gameSettings[monteCarloSpins] = -5000000;
  game().gameSettings[jackpotEnabled] = 1;
  game().gameSettings[jackpotStartAmount] = 1000;
  game().gameSettings[jackpotPot] = 1200;  // a grown pot: the store draws no new trigger
  game().gameSettings[gameLimit] = 1;
  model.load();
  model.storeControls();
  const SettingsArray before = game().gameSettings;
  // The probe has the positive spin count that a started run would have, and shows that these
  // jackpot settings do call for the warning. Without it, a None answer could have another cause.
  SettingsArray probe = before;
  probe[monteCarloSpins] = 5000000;
  ASSERT_TRUE(JackpotTooHighForSimulation(probe));
  // The answer has to be queued before beginRecalculation, which asks the question during the
  // call.
  messageBoxes.queue(MessageAnswer::No);
  EXPECT_EQ(model.beginRecalculation().kind, RecalculationRequest::None);
  EXPECT_EQ(game().gameSettings, before);
  EXPECT_FALSE(model.view.busy);
}

}  // namespace
}  // namespace tavlero::editors::test
