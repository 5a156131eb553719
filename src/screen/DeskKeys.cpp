/*
 * Decides what a key or menu entry means and whether it may act now, without touching any widget.
 * KeyOf() names the command, and RouteKey() or MenuEntryActs() weighs it against the activity
 * passed in. The caller carries out the result.
 */
#include "screen/DeskKeys.h"

#include <QStringList>
#include <Qt>

namespace tavlero::screen {

// `keypad` matters for the digits alone; the other keys give the same command from either place.
DeskKey KeyOf(int qtKey, bool keypad) {
  switch (qtKey) {
    case Qt::Key_1: return keypad ? DeskKey::None : DeskKey::Line1;
    case Qt::Key_2: return keypad ? DeskKey::None : DeskKey::Line2;
    case Qt::Key_3: return keypad ? DeskKey::None : DeskKey::Line3;
    case Qt::Key_A: return DeskKey::About;
    case Qt::Key_C: return DeskKey::Cheat;
    case Qt::Key_D: return DeskKey::ChangeDirectory;
    case Qt::Key_M: return DeskKey::Music;
    case Qt::Key_Q: return DeskKey::QuoteSound;
    case Qt::Key_S: return DeskKey::Sound;
    case Qt::Key_T: return DeskKey::Title;
    case Qt::Key_Control: return DeskKey::ChangeBet;
    case Qt::Key_Return:
    case Qt::Key_Enter: return DeskKey::Configuration;
    case Qt::Key_Space: return DeskKey::Spin;
    case Qt::Key_Shift: return DeskKey::Menu;
    case Qt::Key_Escape: return DeskKey::Quit;
    case Qt::Key_F1: return DeskKey::Help;
    default: return DeskKey::None;
  }
}

namespace {

bool repeatActs(DeskKey key) {
  switch (key) {
    case DeskKey::Line1:
    case DeskKey::Line2:
    case DeskKey::Line3:
    case DeskKey::ChangeBet:
    case DeskKey::Spin: return true;
    default: return false;
  }
}

}  // namespace

// The first matching test decides, so their order is the rule. Esc still finishes a meter during a
// free sequence, because the meter is tested earlier. With the picture information open, even a
// key without a command brings it forward.
KeyRoute RouteKey(DeskKey key, const DeskActivity& a, bool repeat) {
  if (repeat && !repeatActs(key)) return KeyRoute::Ignore;
  if (a.pictureInfoOpen) return KeyRoute::BringPictureInfoForward;
  if (a.meterRunning) return key == DeskKey::Quit ? KeyRoute::FinishMeter : KeyRoute::Ignore;
  if (a.blinkRunning) return key == DeskKey::Quit ? KeyRoute::EndBlink : KeyRoute::Ignore;
  if (a.sequenceRunning || a.waitimerRunning || a.spinStage > StageIdle || a.reelsTurning) return KeyRoute::Ignore;
  return key == DeskKey::None ? KeyRoute::Ignore : KeyRoute::Act;
}

// Names are compared exactly, case included, and a name in neither list acts at any time. A
// pending free sequence holds back only the leaving entries.
bool MenuEntryActs(const QString& entry, const DeskActivity& a) {
  static const QStringList guarded = {QStringLiteral("Spinner"),   QStringLiteral("ChangeBet"),
                                      QStringLiteral("Changeln1"), QStringLiteral("Changeln2"),
                                      QStringLiteral("Changeln3"), QStringLiteral("Cheat"),
                                      QStringLiteral("About"),     QStringLiteral("Titleadjust")};
  static const QStringList leaving = {QStringLiteral("Configurationn"), QStringLiteral("ChangeDirectory"),
                                      QStringLiteral("Quitt")};
  const bool busy = a.spinStage > StageIdle || a.waitimerRunning || a.meterRunning || a.gamespinwaitRunning ||
                    a.blinkRunning || a.reelsTurning;
  if (guarded.contains(entry)) return !busy;
  if (leaving.contains(entry)) return !busy && !a.sequenceRunning;
  return true;
}

int NextBetMultiplierIndex(int index, const int* multipliers) {
  int next = index + 1;
  // The range is tested before the array is read. With multipliers 1, 2, 5, 0, 0, index 3 leads to
  // the empty fourth slot and so back to 1; index 5 wraps as well.
  if (next < 1 || next > 5 || multipliers[next] == 0) next = 1;
  return next;
}

}  // namespace tavlero::screen
