#include "stats/Zhidden.h"

#include "app/MidiDevices.h"
#include "app/ScreenFlow.h"
#include "app/WindowServices.h"
#include "store/GameRecords.h"
#include "store/SettingSlots.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace tavlero {
namespace {

QPointer<Zhidden>& zhiddenReference() {
  static QPointer<Zhidden> reference;
  return reference;
}

int& setting(int slot) { return game().gameSettings[slot]; }

const QString kSoundOff = QStringLiteral("Sound Off [S]");
const QString kSoundOn = QStringLiteral("Sound On [S]");
const QString kQuoteSoundOff = QStringLiteral("QuoteSound Off [Q]");
const QString kQuoteSoundOn = QStringLiteral("QuoteSound On [Q]");
const QString kMusicOff = QStringLiteral("Music Off [M]");
const QString kMusicOn = QStringLiteral("Music On [M]");

}  // namespace

Zhidden::Zhidden() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Zhidden"));
  setAttribute(Qt::WA_DeleteOnClose);
  setEnabled(false);
  buildMenu();
  loading_ = true;
  Soundd_Click();
  Musicc_Click();
  Thumbb_Click();
  loading_ = false;
  LockFormSize(*this);
}

QAction* Zhidden::addEntry(const QString& name, const QString& caption) {
  QAction* action = caption.isEmpty() ? OptionZ_->addSeparator() : OptionZ_->addAction(caption);
  action->setObjectName(name);
  return action;
}

void Zhidden::buildMenu() {
  OptionZ_ = new QMenu(QStringLiteral("Optionz"), this);
  OptionZ_->setObjectName(QStringLiteral("OptionZ"));
  addEntry(QStringLiteral("Spinner"), QStringLiteral("Spin [Space]"));
  addEntry(QStringLiteral("Bar"), {})->setVisible(false);
  addEntry(QStringLiteral("ChangeBet"), QStringLiteral("Change Bet [Ctrl]"));
  addEntry(QStringLiteral("Changeln1"), QStringLiteral("Bet 1 line [1]"));
  addEntry(QStringLiteral("Changeln2"), QStringLiteral("Bet 2 lines [2]"));
  addEntry(QStringLiteral("Changeln3"), QStringLiteral("Bet 3 lines [3]"));
  addEntry(QStringLiteral("Cheat"), QStringLiteral("Cheat [C]"));
  addEntry(QStringLiteral("Bar1"), {})->setVisible(false);
  connect(addEntry(QStringLiteral("Soundd"), kSoundOff), &QAction::triggered, this, &Zhidden::Soundd_Click);
  connect(addEntry(QStringLiteral("Thumbb"), kQuoteSoundOff), &QAction::triggered, this, &Zhidden::Thumbb_Click);
  connect(addEntry(QStringLiteral("Musicc"), kMusicOff), &QAction::triggered, this, &Zhidden::Musicc_Click);
  addEntry(QStringLiteral("Bar2"), {})->setVisible(false);
  addEntry(QStringLiteral("Configurationn"), QStringLiteral("Configuration [Enter]"));
  addEntry(QStringLiteral("Bar3"), {})->setVisible(false);
  addEntry(QStringLiteral("ChangeDirectory"), QStringLiteral("Change Directory [D]"));
  addEntry(QStringLiteral("Helpp"), QStringLiteral("Help [F1]"));
  addEntry(QStringLiteral("Bar4"), {});
  addEntry(QStringLiteral("Quitt"), QStringLiteral("Quit [Esc]"));
  addEntry(QStringLiteral("Bar5"), {});
  addEntry(QStringLiteral("About"), QStringLiteral("About [A]"));
  addEntry(QStringLiteral("Bar6"), {});
  addEntry(QStringLiteral("Titleadjust"), QStringLiteral("Adjust Title [T]"));
  addEntry(QStringLiteral("ThisMenu"), QStringLiteral("This Menu [Shift]"));
}

QAction* Zhidden::entry(const QString& name) const {
  return OptionZ_->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

void Zhidden::Soundd_Click() {
  QAction* soundd = entry(QStringLiteral("Soundd"));
  int& flags = setting(slot::soundFlags);
  if (loading_) {
    soundd->setText(flags > 1 ? kSoundOff : kSoundOn);
    return;
  }
  const bool wasOff = flags < 2;
  flags += wasOff ? 2 : -2;
  soundd->setText(wasOff ? kSoundOff : kSoundOn);
}

void Zhidden::Thumbb_Click() {
  QAction* thumbb = entry(QStringLiteral("Thumbb"));
  int& flags = setting(slot::soundFlags);
  const bool quoteSoundOn = flags == 1 || flags == 3;
  if (loading_) {
    thumbb->setText(quoteSoundOn ? kQuoteSoundOff : kQuoteSoundOn);
    return;
  }
  flags += quoteSoundOn ? -1 : 1;
  thumbb->setText(quoteSoundOn ? kQuoteSoundOn : kQuoteSoundOff);
}

void Zhidden::Musicc_Click() {
  QAction* musicc = entry(QStringLiteral("Musicc"));
  int& midiDevice = setting(slot::midiDevice);
  if (loading_) {
    musicc->setText(midiDevice != 0 ? kMusicOff : kMusicOn);
    return;
  }
  if (musicc->text() == kMusicOff) {
    SelectMidiDevice(0);
    if (midiDevice == 0) musicc->setText(kMusicOn);
  } else {
    // A device other than the one the music is set to means it could not open.
    if (SelectMidiDevice(-1) != midiDevice) {
      midiDevice = 0;
      musicc->setText(kMusicOn);
      return;
    }
    if (midiDevice > 0) musicc->setText(kMusicOff);
  }
  emit musicTimerWanted(midiDevice > 0);
}

Zhidden* zhiddenForm() { return zhiddenReference().data(); }

Zhidden& loadZhidden() {
  QPointer<Zhidden>& reference = zhiddenReference();
  if (!reference) {
    reference = new Zhidden;
    // The splash closes this window at shutdown without linking this library.
    setWindowCloser(FlowWindow::Information, unloadZhidden);
  }
  return *reference;
}

void unloadZhidden() {
  QPointer<Zhidden>& reference = zhiddenReference();
  if (!reference) return;
  delete reference.data();
  reference.clear();
}

}  // namespace tavlero
