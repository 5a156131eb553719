/*
 * Gives the window tests a world of their own, in which what they read or change is put back to a
 * known start. SetUp resets the game, play, screen scale and directory state that the program
 * shares globally, then the window is loaded on the first call of window() and later calls reach
 * the same one. Settings meant for the load therefore have to be in place before that first call.
 */
#pragma once
// The reel-picture window in a scratch world: its own current, data and
// picture directories, scripted boxes, dialogs and prompts, scale 1.

#include "app/AppTestSupport.h"
#include "app/ScreenFlow.h"
#include "pictures/Cfgthumb.h"
#include "pictures/CropViewer.h"
#include "pictures/PictureFixtures.h"
#include "pictures/PictureView.h"
#include "pictures/TextPrompt.h"
#include "platform/DialogService.h"
#include "platform/MessageService.h"
#include "platform/gui/Twips.h"
#include "store/GameRecords.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace tavlero::pictures::test {

class CfgthumbFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    tavlero::test::guiApplication();
    // Taken before the change of directory, so TearDown can step out of work before that directory
    // is deleted with the fixture.
    startDirectory_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    game() = GameDefinition{};
    play() = PlayState{};
    gui::screenScale() = gui::ScreenScale{};
    // The closing slash is needed because file names are appended to the prefix directly, as in
    // prefix + "q0.bmp".
    storeState().dataDirPrefix = data.path() + QLatin1Char('/');
    clearWindowHandlers();
  }
  void TearDown() override {
    unload();
    clearWindowHandlers();
    QDir::setCurrent(startDirectory_);
  }
  static void unload() {
    unloadCfgthumb();
    // No event loop runs between test steps, so objects marked for later deletion would linger
    // until these events are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  Cfgthumb& window() { return loadCfgthumb(); }
  CropViewer& viewer() { return *window().viewer(); }

  // A picture file of the given size in the pictures directory.
  QString picture(const char* name, int width, int height) {
    const QString path = pictures.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(coordinateImage(width, height).save(path, "BMP"));
    return path;
  }
  // The right button on the viewed picture, at picture pixels.
  void rightButton(QEvent::Type type, QPointF at) {
    QWidget* target = viewer().Prevuechild();
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                      held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }
  void crop(QPointF from, QPointF to) {
    rightButton(QEvent::MouseButtonPress, from);
    rightButton(QEvent::MouseMove, to);
    rightButton(QEvent::MouseButtonRelease, to);
  }

  QTemporaryDir work, data, pictures;
  ScopedScriptedMessages boxes;
  ScopedScriptedDialogs dialogs;
  ScopedScriptedPrompt prompts;

 private:
  QString startDirectory_;
};

}  // namespace tavlero::pictures::test
