#pragma once
// The sampled return: the value of game of any design, estimated by playing
// monteCarloSpins spins of it in memory, one credit on the middle line, with
// its features, substitutes, scatters, held reels and random jackpot. Used
// when a sample size is set; designs without one take the exact return.
//
// How the configuration panel runs it (see SampledReturnWorker.h):
//   1. ChooseJackpotSimulation(settings) on the GUI thread (it may ask the
//      user); Declined ends the recalculation with nothing changed.
//   2. A SampledReturnWorker plays the spins on threads of its own, handing
//      "Processed N" captions to a callback while the window stays responsive.
//   3. StoreSampledReturn(result, game().gameSettings) on the GUI thread
//      stores every figure at once, or nothing.
//
// The spins are split into chunks whose size follows from the run's size
// alone (about 256 of them, so every core has work from 100,000 spins on),
// each with its own random stream derived from the run's seed and its own
// rules context, and the integer totals are added in chunk order, so one
// seed gives the same figures on any number of threads. A design whose
// jackpot is simulated runs as one chunk: its pot makes each spin depend on
// the spins before.

#include "returns/ReturnFigures.h"
#include "returns/SampledReturnChunk.h"
#include "store/GameRecords.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

namespace tavlero {

struct SampledReturnOptions {
  double seed = 0;                     // the run's seed, usually ClockRunSeed()
  int threads = 0;                     // 0: one per processor
  std::int64_t chunkSpins = 0;         // spins per chunk when the spins are independent; 0: RunChunkSpins
  bool flatJackpot = false;            // the user chose five points instead of simulating the jackpot
  bool useTable = true;                // look scores up by stops where the spin allows it
};

struct SampledReturnResult {
  bool completed = false;
  QString failure;
  SampledReturnTotals totals;
  int jackpotTrigger = 0;              // the run's trigger number, when the jackpot was simulated
  bool usedTable = false;
  float returnPercent = 0;
  float noPrizeChance = 0;
  float bestRatio = 0;
  ReturnFigures figures;               // what StoreSampledReturn writes
  QString caption;                     // what the recalculation button keeps ("" none)
};

// Receives the recalculation button's caption on the thread that runs
// SimulateReturn: the latest "Processed N" (N a multiple of 5000, growing),
// at most about 20 times a second, so a window can show each one as it
// comes; the last one covers the whole run, and a run of more than five
// million spins ends with "Well done!".
using SampledReturnProgress = std::function<void(const QString& caption)>;

// Plays monteCarloSpins spins of `def` (its reelStrips are the strips to
// spin) and returns the totals and figures. Reads only `def`, stores
// nothing, and blocks until done: run it on a worker thread (see
// SampledReturnWorker). cancel, when given and set, ends the run as not
// completed. A run fails (not completed, nothing to store) when a value
// overflows, as with a pot of over 100 million credits.
SampledReturnResult SimulateReturn(const GameDefinition& def, const SampledReturnOptions& options,
                                   const SampledReturnProgress& progress = {},
                                   const std::atomic<bool>* cancel = nullptr);

// Stores the figures of a completed run all at once: the return, the return
// with money back, the chance of no prize and thresholdWinCount. A run that
// won nothing stores 0, so no figure of an earlier design stays. False, with
// nothing stored, for a run that did not complete.
bool StoreSampledReturn(const SampledReturnResult& result, SettingsArray& settings);

enum class JackpotSimulation { Simulate, FlatFive, Declined };

// True when the simulated pot could pass the game limit within the sample.
bool JackpotTooHighForSimulation(const SettingsArray& settings);

// Simulate when the jackpot is off or cannot pass the limit; otherwise asks
// whether to add five points instead (Yes: FlatFive, No: Declined).
JackpotSimulation ChooseJackpotSimulation(const SettingsArray& settings);

// The run's seed from the clock: the date as a day number raised to
// (2 T2 + 1), times (2 T1 + 1), T1 and T2 the time of day read before and
// after the date.
double ClockRunSeed();

// Spins per chunk of a run of `spins` independent spins: about 256 chunks of
// at least 1000 spins, none above 2^20.
std::int64_t RunChunkSpins(std::int64_t spins);

// The random stream of chunk `chunk` of a run.
double ChunkSeed(double runSeed, std::int64_t chunk);

}  // namespace tavlero
