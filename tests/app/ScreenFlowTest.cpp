/*
 * Checks how openers and closers registered for a window are run by openWindow and closeWindow,
 * whose result tells whether a handler was there. Registered handlers are shared state, so the
 * fixture clears them around each test.
 */
#include "app/ScreenFlow.h"

#include <gtest/gtest.h>

namespace tavlero {
namespace {

class ScreenFlowTest : public ::testing::Test {
 protected:
  // Handlers here capture a test's locals by reference, so one left registered would refer to dead
  // variables.
  void SetUp() override { clearWindowHandlers(); }
  void TearDown() override { clearWindowHandlers(); }
};

TEST_F(ScreenFlowTest, UnwiredWindowIsNeitherOpenedNorClosed) {
  EXPECT_FALSE(windowIsWired(FlowWindow::GameTypePanel));
  EXPECT_FALSE(openWindow(FlowWindow::GameTypePanel));
  EXPECT_FALSE(closeWindow(FlowWindow::GameTypePanel));
}

TEST_F(ScreenFlowTest, OpenerGetsItsArgumentAndOnlyItsWindowIsReached) {
  int opened = 0;
  setWindowOpener(FlowWindow::PictureProperties, [&](int picture) { opened = picture; });
  EXPECT_TRUE(windowIsWired(FlowWindow::PictureProperties));
  EXPECT_TRUE(openWindow(FlowWindow::PictureProperties, 7));
  EXPECT_EQ(opened, 7);
  EXPECT_FALSE(openWindow(FlowWindow::ReelConfiguration, 3));
  EXPECT_EQ(opened, 7);
}

TEST_F(ScreenFlowTest, OpenerMayReplaceItselfWhileItRuns) {
  int calls = 0;
  // The opener removes itself in mid-call, so the running one must outlive its own replacement; a
  // null opener then counts as none.
  setWindowOpener(FlowWindow::Statistics, [&](int) {
    ++calls;
    setWindowOpener(FlowWindow::Statistics, nullptr);
  });
  EXPECT_TRUE(openWindow(FlowWindow::Statistics));
  EXPECT_FALSE(openWindow(FlowWindow::Statistics));
  EXPECT_EQ(calls, 1);
}

TEST_F(ScreenFlowTest, CloserIsKeptApartFromOpener) {
  bool closed = false;
  setWindowCloser(FlowWindow::Information, [&] { closed = true; });
  EXPECT_FALSE(openWindow(FlowWindow::Information));
  EXPECT_TRUE(closeWindow(FlowWindow::Information));
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace tavlero
