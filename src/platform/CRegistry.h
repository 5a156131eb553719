#pragma once
// The system utility class: registry values (kept in the program's own INI
// store), help, the .kvx file association, system version tests, processor
// speed, monitor and drawing-surface metrics, program starts, the
// single-instance guard, short names, a string sort and free disk space.
//
// Members that raise an error answer false and leave it in error(); the
// error carries the number and description the program's texts expect and
// the source "<executable>.cRegistry". Read and write accessors of a value
// share one name, as the rest of the program calls them.

#include "platform/AppError.h"
#include "platform/RegistryStore.h"

#include <QRect>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class QLockFile;
class QObject;

namespace tavlero {

// Error numbers of the registry members.
constexpr int kRegistryError = 26001;
constexpr int kRegistryWriteError = static_cast<int>(0x800469A9u);
constexpr int kRegistryEnumerateError = static_cast<int>(0x800469AAu);

// -1 once the screen-size warning of DCWidthTwips has been shown in this process.
std::int16_t& screenSizeWarned();

class cRegistry {
 public:
  cRegistry();
  ~cRegistry();
  cRegistry(const cRegistry&) = delete;
  cRegistry& operator=(const cRegistry&) = delete;

  // The error raised by the last member that failed.
  AppError& error() { return error_; }

  // --- Registry values and the file association ---
  bool KeyExists() const;
  // Opens the help pages: the menu's topic (context 1) or the default topic.
  void CallHelp(bool menuClk);
  bool CreateKey();
  bool DeleteKey();
  bool DeleteValue();
  QVariant Value() const;
  QVariant CurrentValue() const;
  QVariant DefaultValue() const;
  bool Value(const QVariant& vValue);
  bool EnumerateValues(std::vector<QString>& sKeyNames, int& iKeyCount);
  bool EnumerateSections(std::vector<QString>& sSect, int& iSectCount);
  bool CreateEXEAssociation(const QString& sExePath, const QString& sClassName,
                            const QString& sClassDescription, const QString& sAssociation,
                            const QString& sOpenMenuText, bool bSupportPrint, const QString& sPrintMenuText,
                            bool bSupportNew, const QString& sNewMenuText, bool bSupportInstall,
                            const QString& sInstallMenuText, int lDefaultIconIndex);
  // Why the last association could not be written (sentences that name each
  // folder that failed and say what to do), or empty. The caller decides
  // whether to tell the user; a later association writes what is missing.
  const QString& RegistrationFailure() const { return registrationFailure_; }
  // Why the last association could not make the program the type's default
  // (a sentence), or empty: set only where the desktop would open the files
  // with another program, or with none. That is no failure of the
  // association, which opens the files wherever the user's lists leave the
  // choice to it; the caller decides whether to tell the user.
  const QString& DefaultProgramFailure() const { return defaultProgramFailure_; }
  int ValueType() const { return valueType_; }
  void ValueType(int eValueType) { valueType_ = eValueType; }
  int ClassKey() const { return classKey_; }
  void ClassKey(int eKey) { classKey_ = eKey; }
  QString SectionKey() const { return sectionKey_; }
  void SectionKey(const QString& sSectionKey) { sectionKey_ = sSectionKey; }
  QString ValueKey() const { return valueKey_; }
  void ValueKey(const QString& sValueKey) { valueKey_ = sValueKey; }
  QVariant Default() const { return default_; }
  void Default(const QVariant& vDefault) { default_ = vDefault; }

  // --- System queries and services ---
  // This system answers as a current Windows would: NT 6 and later, 8 and later.
  bool IsWin2000NT() const { return false; }
  bool VistaorLater() const { return true; }
  bool XP() const { return false; }
  bool EightorLater() const { return true; }
  // Processor clock in MHz from the kernel, with a notice when it reports none.
  int RealMHZ();
  // Speed class of that clock.
  int MHZ();
  bool mch2000nt() const { return IsWin2000NT(); }
  // The monitor nearest hWnd, in pixels.
  int Left();
  int Top();
  int Width();
  int Height();
  void hWnd(QObject* newHwnd) { window_ = newHwnd; }
  // The work area of that monitor, in pixels.
  int WLeft();
  int WTop();
  int WWidth();
  int WHeight();
  void hDC(QObject* newHdc) { deviceContext_ = newHdc; }
  int DCWidthTwips();
  int DCWidth() const;
  int DCHeightTwips() const;
  int DCHeight() const;
  // Never asks for elevated rights: answers false and starts nothing.
  bool RunElevated(const QString& FilePath, int& ShellShowType, QObject* hWndOwner, QString& EXEParameters);
  // Starts a program file, or opens any other file in the desktop's viewer.
  bool ShellOut(const QString& FilePath, int& ShellShowType, QObject* hWndOwner, QString& EXEParameters);
  bool IsUserAnAdministrator() const;
  // True when another holder (another copy of the program) has the guard.
  bool MutexChk(const QVariant& MutexInst = {});
  // True while this object holds the guard.
  bool HoldsMutex() const { return mutex_ != nullptr; }
  void CloseMutexhandle();
  QString GetShortName(const QString& FileName) const;
  QString GetShortFileName(const QString& sFileName) const;
  QString SysDir(const QVariant& SysRt) const;
  // Stable insertion sort of ListArray[lowerBound .. quote thumbnail count].
  void InsertSortStringsStart(std::vector<QString>& ListArray, bool bAscending, bool bCaseSensitive,
                              int lowerBound = 1) const;
  QString InitCommonCtrls() const { return {}; }
  QString vbGetAvailableKBytesAsString(const QString& sPath) const;
  QString infofortt(int& newpicno, QString& pathsel) const;

  // Where the guard's lock file lives (in the user's runtime directory).
  static QString mutexLockPath();

 private:
  bool raise(int number, const QString& description);
  QString rootText() const;
  QString setValueFailureText() const;
  QVariant readValue(const QString& section, const QString& name) const;
  int readCpuMHz();
  QRect monitorRect(bool workArea);

  RegistryStore store_;
  std::unique_ptr<QLockFile> mutex_;
  int classKey_ = 0;
  QString sectionKey_;
  QString valueKey_;
  QVariant lastValue_;
  QVariant default_;
  int valueType_ = 0;
  QObject* window_ = nullptr;
  QObject* deviceContext_ = nullptr;
  AppError error_;
  QString registrationFailure_;
  QString defaultProgramFailure_;
};

// The one object of start-up and shutdown; it holds the single-instance guard.
cRegistry& appRegistry();

}  // namespace tavlero
