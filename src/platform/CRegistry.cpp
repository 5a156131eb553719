#include "platform/CRegistry.h"

#include "platform/CpuSpeed.h"
#include "platform/DesktopAssociation.h"
#include "platform/DiskVolumes.h"
#include "platform/HelpTopics.h"
#include "platform/MessageService.h"
#include "platform/ProcessLauncher.h"
#include "platform/ProgramPaths.h"
#include "platform/RegistryContext.h"
#include "platform/SystemDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <unistd.h>

namespace tavlero {
namespace {

// Names the single-instance guard; fixed for every copy of the program.
// (Constant-initialised, so a guard taken before main sees it too.)
constexpr QLatin1StringView kInstanceGuid("7C3A9E51-2B4D-4F6A-9E08-5D1B3C7A2F64");

QString executablePath() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString errorSource() {
  return QFileInfo(executablePath()).completeBaseName() + QStringLiteral(".cRegistry");
}

// A single-precision number in its shortest decimal form ("9.99", "28800").
QString shortestText(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

int twips(int pixels, int dotsPerInch) {
  if (dotsPerInch <= 0) return 0;
  return static_cast<int>(std::nearbyint(static_cast<double>(pixels) / dotsPerInch * 1440.0));
}

// The "drive" of a path: the path itself or, when it names nothing, the text
// before a drive list's label, else its nearest existing folder.
QString GetDriveRoot(const QString& sPath) {
  QString path = sPath.trimmed();
  if (path.isEmpty()) return QDir::currentPath();
  const qsizetype blank = path.indexOf(QLatin1Char(' '));
  if (!QFileInfo::exists(path) && blank > 0 && QFileInfo::exists(path.left(blank))) path = path.left(blank);
  QFileInfo info(path);
  while (!info.exists()) {
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) break;
    info = QFileInfo(parent);
  }
  return info.absoluteFilePath();
}

}  // namespace

std::int16_t& screenSizeWarned() {
  static std::int16_t warned = 0;
  return warned;
}

cRegistry::cRegistry() = default;
cRegistry::~cRegistry() = default;

bool cRegistry::raise(int number, const QString& description) {
  error_ = AppError{number, description, errorSource()};
  return false;
}

// Root keys appear in the texts as signed numbers (HKEY_CLASSES_ROOT is -2147483648).
QString cRegistry::rootText() const { return QString::number(classKey_); }

QString cRegistry::setValueFailureText() const {
  return QStringLiteral("Failed to set registry value Key: '") + rootText() + QStringLiteral("',Section: '") +
         sectionKey_ + QStringLiteral("',Key: '") + valueKey_ + QStringLiteral("' to value: '") +
         lastValue_.toString() + QLatin1Char('\'');
}

// ---------------------------------------------------------------- registry values

bool cRegistry::KeyExists() const { return store_.keyExists(classKey_, sectionKey_); }

void cRegistry::CallHelp(bool menuClk) {
  // No browser to show it: say where the pages are, for the help asked for
  // and for the first run's alike.
  OpenHelpTopic(menuClk ? 1 : 0);
}

bool cRegistry::CreateKey() {
  error_.clear();
  if (store_.createKey(classKey_, sectionKey_)) return true;
  return raise(kRegistryError,
               QStringLiteral("Failed to create registry Key! Was Tavlero Uninstalled or OS upgraded? Code: '") +
                   sectionKey_);
}

bool cRegistry::DeleteKey() {
  error_.clear();
  if (store_.deleteKey(classKey_, sectionKey_)) return true;
  return raise(kRegistryError, QStringLiteral("Failed to delete registry Key: '") + rootText() +
                                   QStringLiteral("',Section: '") + sectionKey_);
}

bool cRegistry::DeleteValue() {
  error_.clear();
  if (!store_.keyExists(classKey_, sectionKey_))
    return raise(kRegistryError, QStringLiteral("Failed to open key '") + rootText() +
                                     QStringLiteral("',Section: '") + sectionKey_ +
                                     QStringLiteral("' for delete access"));
  if (store_.deleteValue(classKey_, sectionKey_, valueKey_)) return true;
  return raise(kRegistryError, QStringLiteral("Failed to delete registry Key: '") + rootText() +
                                   QStringLiteral("',Section: '") + sectionKey_ + QStringLiteral("',Key: '") +
                                   valueKey_);
}

// A missing key reads as an empty text; a value that is no text or number as no value.
QVariant cRegistry::readValue(const QString& section, const QString& name) const {
  const auto value = store_.readValue(classKey_, section, name);
  if (!value) return QString();
  switch (value->kind) {
    case RegistryValue::Kind::Text:
    case RegistryValue::Kind::ExpandText: return value->text;
    case RegistryValue::Kind::Number:
      return QStringLiteral("&h") + QStringLiteral("%1").arg(value->number, 8, 16, QLatin1Char('0')).toUpper();
    default: return {};
  }
}

QVariant cRegistry::Value() const { return readValue(sectionKey_, valueKey_); }

QVariant cRegistry::CurrentValue() const {
  return readValue(sectionKey_ + QLatin1Char('\\') + valueKey_ + QStringLiteral("\\.Current"), {});
}

QVariant cRegistry::DefaultValue() const {
  return readValue(sectionKey_ + QLatin1Char('\\') + valueKey_ + QStringLiteral("\\.Default"), {});
}

namespace {

// A text names an environment variable when a second "%" follows the first
// with at least one character between them.
bool holdsEnvironmentReference(const QString& text) {
  const qsizetype first = text.indexOf(QLatin1Char('%'));
  return first >= 0 && text.indexOf(QLatin1Char('%'), first + 2) >= 0;
}

}  // namespace

bool cRegistry::Value(const QVariant& vValue) {
  error_.clear();
  if (!store_.createKey(classKey_, sectionKey_)) return raise(kRegistryError, setValueFailureText());
  RegistryValue value;
  switch (valueType_) {
    case 1:
    case 2:
      value.text = vValue.toString();
      value.kind = holdsEnvironmentReference(value.text) ? RegistryValue::Kind::ExpandText
                                                         : RegistryValue::Kind::Text;
      break;
    case 3:
      if (vValue.typeId() != QMetaType::QByteArray) return raise(kRegistryError, {});
      value.kind = RegistryValue::Kind::Binary;
      value.bytes = vValue.toByteArray();
      break;
    case 4:
    case 5:
      // Only a 16- or 32-bit integer is a number here; anything else is let pass unwritten.
      if (vValue.typeId() != QMetaType::Int && vValue.typeId() != QMetaType::Short) return true;
      value.kind = RegistryValue::Kind::Number;
      value.number = static_cast<quint32>(vValue.toInt());
      break;
    default: return raise(kRegistryWriteError, setValueFailureText());
  }
  if (!store_.writeValue(classKey_, sectionKey_, valueKey_, value))
    return raise(kRegistryWriteError, setValueFailureText());
  lastValue_ = vValue;
  return true;
}

namespace {

// Fills names[1..count] (entry 0 unused), as the callers index them.
void fillNameList(const QStringList& found, std::vector<QString>& names, int& count) {
  names.clear();
  count = 0;
  if (found.isEmpty()) return;
  names.reserve(found.size() + 1);
  names.emplace_back();
  for (const QString& name : found) {
    names.push_back(name);
    ++count;
  }
}

}  // namespace

bool cRegistry::EnumerateValues(std::vector<QString>& sKeyNames, int& iKeyCount) {
  fillNameList(store_.valueNames(classKey_, sectionKey_).value_or(QStringList()), sKeyNames, iKeyCount);
  return true;
}

bool cRegistry::EnumerateSections(std::vector<QString>& sSect, int& iSectCount) {
  error_.clear();
  fillNameList({}, sSect, iSectCount);
  if (!store_.readable())
    return raise(kRegistryEnumerateError,
                 QStringLiteral("The registry file cannot be read: ") + store_.filePath());
  fillNameList(store_.subkeyNames(classKey_, sectionKey_).value_or(QStringList()), sSect, iSectCount);
  return true;
}

bool cRegistry::CreateEXEAssociation(const QString& sExePath, const QString& sClassName,
                                     const QString& sClassDescription, const QString& sAssociation,
                                     const QString& sOpenMenuText, bool bSupportPrint,
                                     const QString& sPrintMenuText, bool bSupportNew,
                                     const QString& sNewMenuText, bool bSupportInstall,
                                     const QString& sInstallMenuText, int lDefaultIconIndex) {
  // The association is the user's own, so no administrator rights are asked
  // for; opening is the desktop entry's default action, which needs no menu text.
  Q_UNUSED(sOpenMenuText);
  error_.clear();
  QString path = sExePath.trimmed();
  if (path.startsWith(QLatin1Char('"'))) path.remove(0, 1);
  if (path.endsWith(QLatin1Char('"'))) path.chop(1);
  if (path.isEmpty()) {
    // An association that starts nothing is worse than none.
    messages().show(QStringLiteral("Something went wrong: sExePath is empty."));
    return false;
  }
  FileAssociation association{path, sClassName, sClassDescription, sAssociation, {}, lDefaultIconIndex >= 0};
  if (bSupportPrint)
    association.verbs.append({QStringLiteral("print"),
                              sPrintMenuText.isEmpty() ? QStringLiteral("&Print") : sPrintMenuText,
                              QStringLiteral("/p")});
  if (bSupportInstall)
    association.verbs.append({QStringLiteral("add"),
                              sInstallMenuText.isEmpty() ? QStringLiteral("&Install ") + sAssociation
                                                         : sInstallMenuText,
                              QStringLiteral("/a")});
  if (bSupportNew)
    association.verbs.append({QStringLiteral("new"), sNewMenuText.isEmpty() ? QStringLiteral("&New") : sNewMenuText,
                              QStringLiteral("/n")});
  const DesktopAssociation desktop(association);
  registrationFailure_.clear();
  defaultProgramFailure_.clear();
  if (!desktop.valid()) {
    raise(kRegistryWriteError, QStringLiteral("The file type \"") + sAssociation + QStringLiteral("\" of \"") +
                                   sClassName + QStringLiteral("\" cannot be registered."));
    registryContext().showError(error_);
    return false;
  }
  // Only what is missing is written, so a registration that failed once is
  // completed by the next; the copy of the program that the entry names
  // keeps the files for as long as it is there.
  QStringList unwritten;
  QString failure;
  if (!desktop.packageWritten() && !desktop.writePackage(failure)) unwritten.append(failure);
  if (!desktop.heldByAnotherProgram() && !desktop.entryWritten() && !desktop.writeEntry(failure))
    unwritten.append(failure);
  // What was written is taken in, whatever failed beside it.
  desktop.refresh();
  if (!unwritten.isEmpty()) {
    registrationFailure_ = unwritten.join(QLatin1Char(' '));
    return false;
  }
  // The user's list of defaults is the user's own; one that cannot be changed
  // matters only where the desktop then opens the files with another program.
  if (!desktop.makeDefault(failure) && desktop.opener() != desktop.desktopEntryId())
    defaultProgramFailure_ = failure;
  return true;
}

// ---------------------------------------------------------------- system queries

int cRegistry::readCpuMHz() {
  const int mhz = kernelCpuMHz(kernelRoot());
  if (mhz == 0) messages().show(QStringLiteral("Problem with obtaining CPU Speed from Registry!"));
  return mhz;
}

int cRegistry::RealMHZ() { return readCpuMHz(); }

int cRegistry::MHZ() { return speedClassForMHz(readCpuMHz()); }

// Each read asks again, so a window moved to another monitor is followed.
QRect cRegistry::monitorRect(bool workArea) {
  const auto rects = systemDesktop().monitorNearest(window_);
  if (!rects) {
    messages().show(QStringLiteral("GetMonitor Info Failed! Game Screen may not be visible."));
    return {};
  }
  return workArea ? rects->workArea : rects->monitor;
}

int cRegistry::Left() { return monitorRect(false).left(); }
int cRegistry::Top() { return monitorRect(false).top(); }
int cRegistry::Width() { return monitorRect(false).width(); }
int cRegistry::Height() { return monitorRect(false).height(); }
int cRegistry::WLeft() { return monitorRect(true).left(); }
int cRegistry::WTop() { return monitorRect(true).top(); }
int cRegistry::WWidth() { return monitorRect(true).width(); }
int cRegistry::WHeight() { return monitorRect(true).height(); }

int cRegistry::DCWidth() const { return systemDesktop().deviceCaps(deviceContext_).horzRes; }

int cRegistry::DCHeight() const { return systemDesktop().deviceCaps(deviceContext_).vertRes; }

int cRegistry::DCHeightTwips() const {
  const DeviceCaps caps = systemDesktop().deviceCaps(deviceContext_);
  return twips(caps.vertRes, caps.logPixelsY);
}

int cRegistry::DCWidthTwips() {
  const DeviceCaps caps = systemDesktop().deviceCaps(deviceContext_);
  const int width = twips(caps.horzRes, caps.logPixelsX);
  if (screenSizeWarned() != 0) return width;
  const QSizeF toolkit = systemDesktop().toolkitScreenTwips();
  const int height = DCHeightTwips();
  if (std::abs(width - toolkit.width()) > 100 || std::abs(height - toolkit.height()) > 100) {
    messages().show(QStringLiteral("GetScrDims reports difference between Screen.Width ") +
                    shortestText(static_cast<float>(toolkit.width())) +
                    QStringLiteral(" and GetDeviceCaps Width ") + QString::number(width) +
                    QStringLiteral(", or between Screen.Height: ") +
                    shortestText(static_cast<float>(toolkit.height())) +
                    QStringLiteral(" and GetDeviceCaps Height ") + QString::number(height) + QLatin1Char('.'));
    screenSizeWarned() = -1;
  }
  return width;
}

// Elevation is never asked for: the program runs with the user's own rights
// and reports what it could not do.
bool cRegistry::RunElevated(const QString&, int&, QObject*, QString&) { return false; }

bool cRegistry::ShellOut(const QString& FilePath, int&, QObject*, QString& EXEParameters) {
  const QFileInfo file(FilePath);
  QString program = file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
  if (program.isEmpty() && !FilePath.contains(QLatin1Char('/')) && !file.exists())
    program = processes().findProgram(FilePath);
  if (!program.isEmpty()) return processes().startDetached(program, QProcess::splitCommand(EXEParameters));
  return file.exists() && systemDesktop().openDocument(file.absoluteFilePath(), {});
}

bool cRegistry::IsUserAnAdministrator() const { return ::geteuid() == 0; }

QString cRegistry::mutexLockPath() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tavlero-") +
         kInstanceGuid + QStringLiteral(".lock");
}

bool cRegistry::MutexChk(const QVariant&) {
  if (mutex_) return true;  // this object holds the guard already
  const QString path = mutexLockPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  auto lock = std::make_unique<QLockFile>(path);
  // A live holder is never taken over however long it runs; the lock of a
  // copy that died is found stale by its process id and removed.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    mutex_ = std::move(lock);
    return false;
  }
  // A lock that cannot be made at all tells nothing of another copy.
  return lock->error() == QLockFile::LockFailedError;
}

void cRegistry::CloseMutexhandle() { mutex_.reset(); }

// Reads the path from its end: extensions stay, a folder name longer than 8
// characters becomes its first 6 and "~1", and the drive is left off.
QString cRegistry::GetShortName(const QString& FileName) const {
  QString result;
  QString component;
  for (qsizetype i = FileName.size() - 1; i >= 0; --i) {
    const QChar c = FileName.at(i);
    if (c == u'.') {
      result.prepend(QLatin1Char('.') + component);
      component.clear();
    } else if (c == u'\\' || c == u'/') {
      if (component.size() > 8) component = component.left(6) + QStringLiteral("~1");
      result.prepend(c + component);
      component.clear();
    } else {
      component.prepend(c);
    }
  }
  return result;
}

// Paths have no short form here: an existing file's path is its own short path.
QString cRegistry::GetShortFileName(const QString& sFileName) const {
  return QFileInfo::exists(sFileName) ? sFileName : QString();
}

QString cRegistry::SysDir(const QVariant& SysRt) const {
  if (SysRt.toBool()) return qEnvironmentVariable("SystemRoot");
  const QString comspec = qEnvironmentVariable("comspec");
  return comspec.size() > 7 ? comspec.chopped(7) : QString();
}

void cRegistry::InsertSortStringsStart(std::vector<QString>& ListArray, bool bAscending, bool bCaseSensitive,
                                       int lowerBound) const {
  const int count = registryContext().quoteThumbnailCount();
  // A count beyond the array sorts only what the array holds.
  const int upper = std::min(count, static_cast<int>(ListArray.size()) - 1);
  const int lower = std::max(lowerBound, 0);
  const int direction = bAscending ? 1 : -1;
  const Qt::CaseSensitivity cs = bCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (int i = lower + 1; i <= upper; ++i) {
    QString x = std::move(ListArray[i]);
    int j = i - 1;
    for (; j >= lower; --j) {
      const int order = QString::compare(ListArray[j], x, cs);
      if ((order > 0 ? 1 : order < 0 ? -1 : 0) != direction) break;
      ListArray[j + 1] = std::move(ListArray[j]);
    }
    ListArray[j + 1] = std::move(x);
  }
}

QString cRegistry::vbGetAvailableKBytesAsString(const QString& sPath) const {
  return QString::number(FreeBytesOn(GetDriveRoot(sPath)) / 1024);
}

QString cRegistry::infofortt(int& newpicno, QString& pathsel) const {
  return QString::number(newpicno) + QStringLiteral(" X 43k for pics, 56k for Slotdata, ") +
         shortestText(registryContext().quotesDatabaseSizeKB()) +
         QStringLiteral("k to copy quotes. Free space : ") + vbGetAvailableKBytesAsString(pathsel) +
         QLatin1Char('k');
}

cRegistry& appRegistry() {
  static cRegistry registry;
  return registry;
}

}  // namespace tavlero
