// Linked into every test program of the windows: what one test taught the
// picture loader (refused pictures, a helper that could not be had) is
// forgotten before the next, and a test that left the shared decoder pointed
// at another program fails.

#include "pictures/DecoderProcess.h"
#include "pictures/PictureRefusals.h"

#include <gtest/gtest.h>

namespace {

class PictureSessionReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    tavlero::pictures::PictureRefusals::session().forget();
    tavlero::pictures::DecoderProcess& decoder = tavlero::pictures::DecoderProcess::shared();
    const QString program = decoder.program();
    if (!program.isEmpty()) ADD_FAILURE() << "The test left the picture decoder at " << program.toStdString();
    if (!program.isEmpty()) decoder.setProgram(QString());
    decoder.forgetSession();
  }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new PictureSessionReset);
  return true;
}();

}  // namespace
