// A start of the picture decoder helper that the system refuses for the
// moment is tried again after a short pause, and a helper given up on such
// faults is tried again at the first picture once some seconds have passed;
// the user is told once of each cause. The decoder's clock and pauses are the
// stand-in's: no verdict here waits on a real clock.

#include "pictures/DecoderBudget.h"
#include "pictures/DecoderProcess.h"
#include "pictures/PictureLoader.h"
#include "platform/MessageService.h"

#include "pictures/DecoderStandIn.h"
#include "pictures/HostilePictures.h"
#include "support/HangWatch.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include <spawn.h>

namespace tavlero::pictures {
namespace {

using std::chrono::milliseconds;

class DecoderRetryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::coordinateImage(4, 4).save(picture(), "bmp")); }
  QString picture() const { return dir_.filePath(QStringLiteral("p.bmp")); }

  QTemporaryDir dir_;
  tavlero::test::HangWatch watch_{std::chrono::seconds(60)};
};

// What the system answers the helper's starts: the errors queued, one a
// start, and once they are spent the system's own start.
class SystemAnswers {
 public:
  void refuse(std::vector<int> errors) { errors_.insert(errors_.end(), errors.begin(), errors.end()); }
  int tries() const { return tries_; }
  DecoderProcess::Spawn spawn() {
    return [this](pid_t* pid, const char* path, const posix_spawn_file_actions_t* files,
                  const posix_spawnattr_t* attributes, char* const arguments[], char* const environment[]) {
      ++tries_;
      if (errors_.empty()) return ::posix_spawn(pid, path, files, attributes, arguments, environment);
      const int error = errors_.front();
      errors_.pop_front();
      return error;
    };
  }

 private:
  std::deque<int> errors_;
  int tries_ = 0;
};

// The pauses come between two starts only, each longer than the one before,
// and hold the window up a few tenths of a second at most in all.
void expectShortGrowingPauses(const std::vector<milliseconds>& pauses, int tries, const char* what) {
  EXPECT_EQ(int(pauses.size()), tries - 1) << what;
  for (size_t k = 0; k < pauses.size(); ++k) {
    EXPECT_GT(pauses[k].count(), k == 0 ? 0 : pauses[k - 1].count()) << what << ", pause " << k;
  }
  EXPECT_LE(std::accumulate(pauses.begin(), pauses.end(), milliseconds(0)).count(), 400) << what;
}

struct RefusalCase {
  const char* what;
  std::vector<int> refusals;  // the system's answers to the first starts
  bool decodes;
  int tries;
};

TEST_F(DecoderRetryTest, AStartTheSystemRefusesForTheMomentIsTriedAgainAfterAShortPause) {
  const RefusalCase cases[] = {
      {"short of processes once", {EAGAIN}, true, 2},
      {"short of memory twice", {ENOMEM, ENOMEM}, true, 3},
      {"short of processes at every start", {EAGAIN, EAGAIN, EAGAIN, EAGAIN}, false, kDecoderStartTries},
      // Not a passing refusal: nothing to wait for.
      {"not allowed to run", {EACCES}, false, 1},
  };
  for (const RefusalCase& c : cases) {
    ScopedScriptedMessages boxes;
    SystemAnswers system;
    test::DecoderStandIn standIn("serve");
    system.refuse(c.refusals);
    standIn.spawnWith(system.spawn());
    watch_.start(c.what);
    const LoadedPicture loaded = loadPicture(picture());
    watch_.stop();
    EXPECT_EQ(loaded.ok(), c.decodes) << c.what << ": " << loaded.error.toStdString();
    EXPECT_FALSE(loaded.lasting) << c.what;
    EXPECT_EQ(system.tries(), c.tries) << c.what;
    expectShortGrowingPauses(standIn.pauses(), c.tries, c.what);
    // A start that came through in the end is not worth a word to the user.
    EXPECT_EQ(boxes.shown.size(), c.decodes ? 0u : 1u) << c.what;
  }
}

struct LaterCase {
  const char* what;
  std::vector<int> refusals;  // what the system answers once the wait is over
  bool decodes;
  int tries;                  // starts tried at the first picture after the wait
  size_t told;                // notices shown in all: one for each cause
  int triesAfterAnotherWait;  // and at the first picture after another wait
};

TEST_F(DecoderRetryTest, AHelperGivenUpIsTriedAgainAtTheFirstPictureOnceItsWaitIsOver) {
  const std::vector<int> shortOfProcesses(kDecoderStartTries, EAGAIN);
  const std::vector<int> shortOfMemory(kDecoderStartTries, ENOMEM);
  const milliseconds retry(kDecoderRetryMilliseconds);
  const LaterCase cases[] = {
      {"the system has room again", {}, true, 1, 1, 0},  // the helper stands then
      {"still short of processes", shortOfProcesses, false, kDecoderStartTries, 1, kDecoderStartTries},
      {"short of memory now", shortOfMemory, false, kDecoderStartTries, 2, kDecoderStartTries},
      {"no longer allowed to run", {EACCES}, false, 1, 2, 0},  // a verdict for the session
  };
  for (const LaterCase& c : cases) {
    ScopedScriptedMessages boxes;
    SystemAnswers system;
    test::DecoderStandIn standIn("serve");
    system.refuse(shortOfProcesses);
    standIn.spawnWith(system.spawn());
    watch_.start(c.what);
    EXPECT_FALSE(loadPicture(picture()).ok()) << c.what;
    ASSERT_EQ(system.tries(), kDecoderStartTries) << c.what;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String("the system refused it for the moment")))
        << boxes.shown[0].text.toStdString();

    // Not before the wait is over: refused at once, nothing started.
    standIn.wait(retry - milliseconds(1));
    const LoadedPicture early = loadPicture(picture());
    EXPECT_FALSE(early.ok()) << c.what;
    EXPECT_FALSE(early.lasting) << c.what;
    EXPECT_EQ(system.tries(), kDecoderStartTries) << c.what;

    system.refuse(c.refusals);
    standIn.wait(milliseconds(1));
    const LoadedPicture later = loadPicture(picture());
    EXPECT_EQ(later.ok(), c.decodes) << c.what << ": " << later.error.toStdString();
    EXPECT_FALSE(later.lasting) << c.what;
    EXPECT_EQ(system.tries(), kDecoderStartTries + c.tries) << c.what;
    EXPECT_EQ(boxes.shown.size(), c.told) << c.what;

    system.refuse(c.refusals);
    standIn.wait(retry);
    EXPECT_EQ(loadPicture(picture()).ok(), c.decodes) << c.what;
    watch_.stop();
    EXPECT_EQ(system.tries(), kDecoderStartTries + c.tries + c.triesAfterAnotherWait) << c.what;
    EXPECT_EQ(boxes.shown.size(), c.told) << c.what;
  }
}

struct GivenUpCase {
  const char* mode;  // of the stand-in
  milliseconds startWait;
  int starts;             // in the first row
  int startsAfterTheWait;
  const char* told;       // what the notice says of what comes next
};

// A helper killed as it starts is tried again once the wait is over; one
// that hangs has spent the start waits a session allows it, and one that
// cannot serve has given its answer.
TEST_F(DecoderRetryTest, OnlyAHelperGivenUpOnFaultsThatCostLittleIsTriedAgainAfterTheWait) {
  // The killed stand-in has the whole start wait to reach its main on a busy
  // machine; the silent one is refused alike whether it reached it or not.
  const GivenUpCase cases[] = {
      {"killed", std::chrono::seconds(30), kDecoderStartTries, kDecoderStartTries,
       "it is tried again at the first picture"},
      {"silent", milliseconds(300), kDecoderStartTries, 0, "it is not tried again in this session"},
      {"exit", milliseconds(kDecoderStartMilliseconds), 1, 0, "cannot be shown in this session"},
  };
  for (const GivenUpCase& c : cases) {
    ScopedScriptedMessages boxes;
    test::DecoderStandIn standIn(c.mode, c.startWait);
    watch_.start(std::string("the first row of starts: ") + c.mode);
    EXPECT_FALSE(loadPicture(picture()).ok()) << c.mode;
    watch_.stop();
    EXPECT_EQ(standIn.starts(), c.starts) << c.mode;
    standIn.wait(milliseconds(kDecoderRetryMilliseconds));
    watch_.start(std::string("the first picture after the wait: ") + c.mode);
    EXPECT_FALSE(loadPicture(picture()).ok()) << c.mode;
    watch_.stop();
    EXPECT_EQ(standIn.starts(), c.starts + c.startsAfterTheWait) << c.mode;
    ASSERT_EQ(boxes.shown.size(), 1u) << c.mode;
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String(c.told))) << boxes.shown[0].text.toStdString();
  }
}

}  // namespace
}  // namespace tavlero::pictures
