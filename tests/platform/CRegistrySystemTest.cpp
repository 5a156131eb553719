/*
 * Drives cRegistry and the free functions behind it through processor speed, screen metrics,
 * starting programs, help pages, short names, string sorting and free disk space. Tests first
 * arrange what the code will see, such as a fake kernel tree, desktop, process list or
 * environment, then compare the returned value with what the fakes and scripted message boxes
 * recorded. The kernel root, the volume lookup and the screenSizeWarned flag outlive a single
 * cRegistry object, so the tests that change them put them back. Free space is the exception to
 * the faking: it is measured on the real temporary file system and compared with statvfs within a
 * tolerance.
 */
#include "platform/CRegistry.h"
#include "platform/HelpTopics.h"
#include "platform/CpuSpeed.h"
#include "platform/DiskVolumes.h"
#include "platform/MessageService.h"
#include "platform/ProgramPaths.h"

#include "RegistryTestSupport.h"
#include "support/ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/statvfs.h>

using namespace tavlero;

namespace {

// Creates the parent folders first, so a test can write straight into a deep path such as
// /sys/devices/... below an empty root. A short write counts as failure, and the file is closed on
// return, before the code under test reads it.
bool writeFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// ---------------------------------------------------------------- processor speed

TEST(CRegistrySpeed, ClassTableBoundsAreInclusive) {
  // Both edges of each class are listed, so moving a bound by one fails: 549 MHz is still class 2
  // and 550 is already 3. 0 MHz, the reading when no clock is found, falls in the lowest class.
  const std::pair<int, int> cases[] = {{0, 2},     {549, 2},   {550, 3},   {749, 3},   {750, 5},   {1049, 5},
                                       {1050, 8},  {1649, 8},  {1650, 15}, {2249, 15}, {2250, 23}, {2849, 23},
                                       {2850, 58}, {3249, 58}, {3250, 72}, {6000, 72}};
  for (const auto& [mhz, speedClass] : cases) EXPECT_EQ(speedClassForMHz(mhz), speedClass) << mhz << " MHz";
}

TEST(CRegistrySpeed, CpuinfoGivesTheFirstProcessorsClock) {
  // The second processor's 800 MHz must not replace or average with the first reading, and
  // 2394.501 rounds up to 2395. The inputs below have no clock line, a clock that is not a number,
  // or no text at all, and each gives 0.
  const QString cpuinfo = QStringLiteral(
      "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Some CPU @ 2.40GHz\n"
      "cpu MHz\t\t: 2394.501\ncache size\t: 8192 KB\n\nprocessor\t: 1\ncpu MHz\t\t: 800.000\n");
  EXPECT_EQ(cpuMHzFromCpuinfo(cpuinfo), 2395);
  EXPECT_EQ(cpuMHzFromCpuinfo(QStringLiteral("processor : 0\nBogoMIPS : 48.00\n")), 0);
  EXPECT_EQ(cpuMHzFromCpuinfo(QStringLiteral("cpu MHz : fast\n")), 0);
  EXPECT_EQ(cpuMHzFromCpuinfo(QString()), 0);
}

class CRegistryKernel : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so root already exists when its path is
  // handed over. The destructor body runs before root is deleted, so the setting never points at a
  // removed folder.
  CRegistryKernel() { setKernelRootForTesting(root.path()); }
  ~CRegistryKernel() override { setKernelRootForTesting({}); }
  // Values are in kilohertz, as the kernel writes them. ASSERT_TRUE needs a void function and on
  // failure leaves only this helper, so the calling test would carry on.
  void cpufreq(const char* name, const QByteArray& khz) {
    ASSERT_TRUE(writeFile(root.path() + QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/") +
                              QLatin1String(name), khz));
  }

  QTemporaryDir root;
  ScopedScriptedMessages boxes;
  cRegistry reg;
};

// Sources are added from least to most preferred while the same reg is asked again, so a reading
// kept from an earlier call would fail. 3300 MHz from cpuinfo gives class 72, then
// cpuinfo_max_freq at 2400000 kHz gives 2400 and class 23, then base_frequency at 1600000 kHz wins
// with 1600 and class 8.
TEST_F(CRegistryKernel, ClockComesFromTheKernelPreferringItsSteadyFigures) {
  ASSERT_TRUE(writeFile(root.path() + QStringLiteral("/proc/cpuinfo"), "processor : 0\ncpu MHz : 3300.000\n"));
  EXPECT_EQ(reg.RealMHZ(), 3300);
  EXPECT_EQ(reg.MHZ(), 72);
  cpufreq("cpuinfo_max_freq", "2400000\n");
  EXPECT_EQ(reg.RealMHZ(), 2400);
  EXPECT_EQ(reg.MHZ(), 23);
  cpufreq("base_frequency", "1600000\n");
  EXPECT_EQ(reg.MHZ(), 8);
  EXPECT_TRUE(boxes.shown.empty());
}

// The only source present holds a word instead of a number and there is no cpuinfo to fall back
// on. RealMHZ reports 0 and MHZ maps that to class 2. The two calls together leave two boxes, so
// the notice is not limited to the first failure.
TEST_F(CRegistryKernel, NoClockGivesTheLowestClassWithANotice) {
  cpufreq("cpuinfo_max_freq", "unknown\n");
  EXPECT_EQ(reg.MHZ(), 2);
  EXPECT_EQ(reg.RealMHZ(), 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Problem with obtaining CPU Speed from Registry!"));
}

// ---------------------------------------------------------------- monitor and surface metrics

class CRegistryScreen : public ::testing::Test {
 protected:
  // The flag is shared by the whole process, so it is cleared on both sides of a test. Otherwise a
  // warning shown in one test would silence the box another test expects.
  CRegistryScreen() { screenSizeWarned() = 0; }
  ~CRegistryScreen() override { screenSizeWarned() = 0; }

  test::FakeDesktop desktop;
  ScopedScriptedMessages boxes;
  cRegistry reg;
  // A bare QObject is enough, since the tests only compare its address with the one the fake
  // desktop was asked about.
  QObject window;
};

TEST_F(CRegistryScreen, MonitorAndWorkAreaOfTheWindowsMonitor) {
  // The monitor starts at x = 1920, so a result that assumes the origin is caught. The work area
  // loses 32 pixels at the top and 32 at the bottom (1440 - 64 = 1376), which keeps Top and Height
  // distinct from WTop and WHeight.
  desktop.monitor = MonitorRects{QRect(1920, 0, 2560, 1440), QRect(1920, 32, 2560, 1376)};
  reg.hWnd(&window);
  EXPECT_EQ(reg.Left(), 1920);
  EXPECT_EQ(reg.Top(), 0);
  EXPECT_EQ(reg.Width(), 2560);
  EXPECT_EQ(reg.Height(), 1440);
  EXPECT_EQ(reg.WLeft(), 1920);
  EXPECT_EQ(reg.WTop(), 32);
  EXPECT_EQ(reg.WWidth(), 2560);
  EXPECT_EQ(reg.WHeight(), 1376);
  EXPECT_EQ(desktop.askedWindow, &window);
  EXPECT_TRUE(boxes.shown.empty());
}

// desktop.monitor is left as the fixture made it, with no rectangles assigned. Unlike the size
// disagreement, this notice has no once-only flag: two reads give two boxes.
TEST_F(CRegistryScreen, NoMonitorReadsZeroWithANoticeEachTime) {
  EXPECT_EQ(reg.Width(), 0);
  EXPECT_EQ(reg.WHeight(), 0);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[1].text, QStringLiteral("GetMonitor Info Failed! Game Screen may not be visible."));
}

TEST_F(CRegistryScreen, SurfaceSizesInPixelsAndTwipsRoundHalvesToEven) {
  reg.hDC(&window);
  struct Case {
    DeviceCaps caps;
    int widthTwips, heightTwips;
  };
  // Twips are 1440 to the inch, so the size is pixels * 1440 / resolution: 1920 * 1440 / 96 =
  // 28800, and 2880 pixels at 144 give the same. A resolution of 0 must yield 0 rather than a
  // division by zero.
  const Case cases[] = {{{1920, 1080, 96, 96}, 28800, 16200},
                        {{2880, 1620, 144, 144}, 28800, 16200},
                        {{1, 3, 2880, 2880}, 0, 2},  // 0.5 -> 0, 1.5 -> 2
                        {{800, 600, 0, 0}, 0, 0}};   // a surface without a resolution
  for (const Case& c : cases) {
    desktop.caps = c.caps;
    // The toolkit's figures are set equal to the expected twips, so the comparison between the two
    // sources stays quiet and the empty box list at the end means something.
    desktop.toolkit = QSizeF(c.widthTwips, c.heightTwips);
    EXPECT_EQ(reg.DCWidth(), c.caps.horzRes);
    EXPECT_EQ(reg.DCHeight(), c.caps.vertRes);
    EXPECT_EQ(reg.DCWidthTwips(), c.widthTwips);
    EXPECT_EQ(reg.DCHeightTwips(), c.heightTwips);
  }
  EXPECT_EQ(desktop.askedContext, &window);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CRegistryScreen, ASizeDisagreementIsShownOncePerProcess) {
  desktop.caps = {1920, 1080, 96, 96};
  desktop.toolkit = QSizeF(28900, 16300);  // 100 twips apart: agreed
  EXPECT_EQ(reg.DCWidthTwips(), 28800);
  EXPECT_TRUE(boxes.shown.empty());
  // Width now agrees exactly, but height is off by 16301.5 - 16200 = 101.5 twips, just past the
  // 100 accepted above. One dimension is enough to raise the box, and the value returned is still
  // the one computed from the device caps.
  desktop.toolkit = QSizeF(28800, 16301.5);
  EXPECT_EQ(reg.DCWidthTwips(), 28800);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            QStringLiteral("GetScrDims reports difference between Screen.Width 28800 and GetDeviceCaps Width 28800, "
                           "or between Screen.Height: 16301.5 and GetDeviceCaps Height 16200."));
  EXPECT_EQ(screenSizeWarned(), -1);
  // A fresh object meets the same disagreement and stays silent, which shows that the once-only
  // state does not belong to the instance.
  cRegistry another;
  another.DCWidthTwips();
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// ---------------------------------------------------------------- programs and help

class CRegistryPrograms : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  test::RecordingProcesses processes;
  test::FakeDesktop desktop;
  cRegistry reg;
  int show = 1;
};

TEST_F(CRegistryPrograms, AProgramStartsWithItsParametersAsArguments) {
  const QString program = dir.path() + QStringLiteral("/viewer");
  ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
  // writeFile leaves the file without execute permission, so it is added here to make it a program
  // that can be started.
  QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Quotes group words and are then dropped, giving -a, b c and ;rm. The semicolon arrives as
  // ordinary text in an argument, because no shell reads the line.
  QString parameters = QStringLiteral("-a \"b c\" ;rm");
  EXPECT_TRUE(reg.ShellOut(program, show, nullptr, parameters));
  ASSERT_EQ(processes.calls.size(), 1u);
  EXPECT_EQ(processes.calls[0].program, program);
  EXPECT_EQ(processes.calls[0].arguments, QStringList({"-a", "b c", ";rm"}));
  EXPECT_TRUE(processes.calls[0].detached);
}

// The file exists but was not made executable, so it goes to the desktop's opener and no process
// is started.
TEST_F(CRegistryPrograms, ADocumentOpensInTheDesktopsViewer) {
  const QString document = dir.path() + QStringLiteral("/report.txt");
  ASSERT_TRUE(writeFile(document, "x"));
  QString parameters;
  EXPECT_TRUE(reg.ShellOut(document, show, nullptr, parameters));
  EXPECT_EQ(desktop.opened, QStringList{document});
  EXPECT_TRUE(processes.calls.empty());
}

TEST_F(CRegistryPrograms, AnInstalledProgramIsFoundByName) {
  processes.installed = QStringList{QStringLiteral("hardinfo")};
  QString parameters;
  EXPECT_TRUE(reg.ShellOut(QStringLiteral("hardinfo"), show, nullptr, parameters));
  ASSERT_EQ(processes.calls.size(), 1u);
  EXPECT_EQ(processes.calls[0].program, QStringLiteral("/usr/bin/hardinfo"));
  // An unknown name and a full path to a missing file both return false. The call count stays at 1
  // and nothing reaches the desktop opener, so a failed lookup has no side effect.
  EXPECT_FALSE(reg.ShellOut(QStringLiteral("msinfo32"), show, nullptr, parameters));
  EXPECT_FALSE(reg.ShellOut(dir.path() + QStringLiteral("/missing.exe"), show, nullptr, parameters));
  EXPECT_EQ(processes.calls.size(), 1u);
  EXPECT_TRUE(desktop.opened.isEmpty());
}

// The file exists and is executable, so the refusal comes from RunElevated itself and not from a
// failed lookup. It returns false and does not fall back to a normal start.
TEST_F(CRegistryPrograms, ElevationIsNeverAskedFor) {
  const QString program = dir.path() + QStringLiteral("/tavlero");
  ASSERT_TRUE(writeFile(program, "#!/bin/sh\n"));
  QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
  QString parameters;
  EXPECT_FALSE(reg.RunElevated(program, show, nullptr, parameters));
  EXPECT_TRUE(processes.calls.empty());
}

TEST_F(CRegistryPrograms, HelpOpensTheMenuTopicOrTheDefaultOne) {
  reg.CallHelp(true);
  reg.CallHelp(false);
  EXPECT_EQ(desktop.opened, QStringList({helpPagePath(1), helpPagePath(0)}));
}

// The first run's help page as well as the one asked for: the user would
// otherwise never learn that the page did not open, nor where it is.
TEST_F(CRegistryPrograms, HelpWithoutAViewerSaysWhereThePagesAre) {
  // This fixture has no message recorder of its own, so the test installs one before the first
  // call that can show a box.
  ScopedScriptedMessages boxes;
  desktop.viewerFound = false;
  reg.CallHelp(false);
  reg.CallHelp(true);
  ASSERT_EQ(boxes.shown.size(), 2u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(0)));
  EXPECT_EQ(boxes.shown[1].text, NoHelpViewerText(helpPagePath(1)));
}

// An opener that took the page and then found nothing to show it with says
// so only when it ends: the same box, for the page it was given.
TEST_F(CRegistryPrograms, HelpWhoseOpenerFailsLaterSaysWhereThePageIs) {
  ScopedScriptedMessages boxes;
  desktop.holdOpenings = true;
  reg.CallHelp(true);
  EXPECT_TRUE(boxes.shown.empty());
  ASSERT_TRUE(desktop.heldOpening);
  // Until the opening is settled the box list must stay empty. Passing true here ends the held
  // opening in the way that brings up the notice, and the text names page 1, so the page has to be
  // remembered between the call and the late result.
  desktop.settleOpening(true);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, NoHelpViewerText(helpPagePath(1)));
  EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
}

// ---------------------------------------------------------------- names and folders

TEST(CRegistryNames, ShortNamesAreBuiltFromTheText) {
  const cRegistry reg;
  // Whatever precedes the first separator is dropped, so C: disappears and a bare intro.mid leaves
  // only .mid. A folder name over 8 characters becomes its first 6 plus ~1: Program Files turns
  // into Progra~1, and Music Library keeps its space as the sixth character. The final file name
  // after a folder is kept whole.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Program Files\\Game\\intro.mid", "\\Progra~1\\Game\\intro.mid"},
      {"C:\\Games\\Reels123\\x.wav", "\\Games\\Reels123\\x.wav"},  // 8 characters stay whole
      {"C:\\Games\\Reels1234\\x.wav", "\\Games\\Reels1~1\\x.wav"},
      {"C:\\My.Dir\\x.mid", "\\My.Dir\\x.mid"},  // a dotted folder keeps what follows it
      {"/home/player/Music Library/intro.mid", "/home/player/Music ~1/intro.mid"},
      {"intro.mid", ".mid"},
      {"", ""}};
  for (const auto& [path, shortName] : cases)
    EXPECT_EQ(reg.GetShortName(QString::fromLatin1(path)), QString::fromLatin1(shortName)) << path;
}

// Here the disk is consulted, unlike in GetShortName: an existing file gives back its full path
// unshortened, and a missing one gives an empty string.
TEST(CRegistryNames, ShortFileNameOfAnExistingFileIsItsPath) {
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/intro.mid");
  ASSERT_TRUE(writeFile(file, "MThd"));
  const cRegistry reg;
  EXPECT_EQ(reg.GetShortFileName(file), file);
  EXPECT_EQ(reg.GetShortFileName(dir.path() + QStringLiteral("/none.mid")), QString());
}

TEST(CRegistryNames, SystemFoldersComeFromTheEnvironment) {
  test::ScopedEnvironment environment;
  const cRegistry reg;
  environment.unset("SystemRoot");
  environment.set("comspec", "cmd");  // shorter than the interpreter's name
  EXPECT_EQ(reg.SysDir(true), QString());
  EXPECT_EQ(reg.SysDir(false), QString());
  EXPECT_EQ(reg.SysDir(QVariant()), QString());
  environment.set("SystemRoot", "C:\\Windows");
  environment.set("comspec", "C:\\Windows\\system32\\cmd.exe");
  EXPECT_EQ(reg.SysDir(true), QStringLiteral("C:\\Windows"));
  // The folder is comspec without its last 7 characters, cmd.exe, so the trailing backslash stays.
  // SysDir(true) returns SystemRoot as it is, with none added.
  EXPECT_EQ(reg.SysDir(false), QStringLiteral("C:\\Windows\\system32\\"));
}

// ---------------------------------------------------------------- sorting

std::vector<QString> names(std::initializer_list<const char*> list) {
  std::vector<QString> out;
  for (const char* s : list) out.push_back(QString::fromLatin1(s));
  return out;
}

TEST(CRegistrySort, SortsUpToTheThumbnailCountKeepingEqualNamesInOrder) {
  test::FakeRegistryContext context;
  // Sorting covers indexes 1 to 6. The empty string at index 0 and zz, aa, mm from index 7 on must
  // stay where they are, although they would sort elsewhere.
  context.thumbnailCount = 6;
  const cRegistry reg;
  auto list = names({"", "pear", "b", "Apple", "B", "apple", "cherry", "zz", "aa", "mm"});
  reg.InsertSortStringsStart(list, true, false);
  EXPECT_EQ(list, names({"", "Apple", "apple", "b", "B", "cherry", "pear", "zz", "aa", "mm"}));
  // Each call sorts the list the previous one left. In descending order b still precedes B and
  // Apple still precedes apple, so equal names are not simply reversed along with the rest.
  reg.InsertSortStringsStart(list, false, false);
  EXPECT_EQ(list, names({"", "pear", "cherry", "b", "B", "Apple", "apple", "zz", "aa", "mm"}));
  reg.InsertSortStringsStart(list, true, true);  // character codes: capitals first
  EXPECT_EQ(list, names({"", "Apple", "B", "apple", "b", "cherry", "pear", "zz", "aa", "mm"}));
}

TEST(CRegistrySort, ACountOutsideTheListNeverReachesPastIt) {
  test::FakeRegistryContext context;
  const cRegistry reg;
  // With 600 asked for and four entries present, the sort has to stop at index 3.
  context.thumbnailCount = 600;
  auto list = names({"", "c", "b", "a"});
  reg.InsertSortStringsStart(list, true, false);
  EXPECT_EQ(list, names({"", "a", "b", "c"}));
  context.thumbnailCount = 1;  // equal to the lower bound: nothing to do
  list = names({"", "c", "b"});
  reg.InsertSortStringsStart(list, true, false);
  EXPECT_EQ(list, names({"", "c", "b"}));
  context.thumbnailCount = -5;
  // The last argument replaces the default lower bound of 1 with 0. A count of -5 lies below even
  // that, so the list is left untouched.
  reg.InsertSortStringsStart(list, true, false, 0);
  EXPECT_EQ(list, names({"", "c", "b"}));
}

// ---------------------------------------------------------------- free space

// Free space moves while other programs write; a tenth of it is slack enough.
void expectNear(const QString& kilobytes, qint64 expected) {
  bool ok = false;
  const qint64 value = kilobytes.toLongLong(&ok);
  // Text with a unit or a label left in it does not parse, so this also checks that the result is
  // a plain number.
  ASSERT_TRUE(ok) << kilobytes.toStdString();
  // The extra 1024 KB keeps the tolerance usable on a nearly full disk: for 5000 KB expected, the
  // slack is 500 + 1024 = 1524.
  EXPECT_NEAR(static_cast<double>(value), static_cast<double>(expected), expected / 10.0 + 1024);
}

// Free kilobytes of a path's file system as statvfs tells them.
qint64 statvfsKilobytes(const QString& path) {
  struct statvfs facts {};
  if (::statvfs(QFile::encodeName(path).constData(), &facts) != 0) return -1;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are widened to
  // 64 bits before multiplying. For example, 262144 blocks of 4096 bytes give 1048576 KB.
  return static_cast<qint64>(facts.f_bavail) * static_cast<qint64>(facts.f_frsize) / 1024;
}

void expectFreeKilobytesOfTheTemporaryFileSystem() {
  QTemporaryDir dir;
  const qint64 expected = statvfsKilobytes(dir.path());
  // Stops on the -1 of a failed statvfs as well as on a full disk, where the comparisons below
  // would prove nothing.
  ASSERT_GT(expected, 0);
  const cRegistry reg;
  // The three paths must agree: the folder itself, one whose last two levels do not exist yet and
  // so is answered for the file system it would land on, and one with a bracketed label that is
  // not part of the path.
  expectNear(reg.vbGetAvailableKBytesAsString(dir.path()), expected);
  // A folder still to be made, and a drive list's entry with its label.
  expectNear(reg.vbGetAvailableKBytesAsString(dir.path() + QStringLiteral("/new/profile")), expected);
  expectNear(reg.vbGetAvailableKBytesAsString(dir.path() + QStringLiteral(" [Games disk]")), expected);
}

TEST(CRegistryDisk, FreeKilobytesOfThePathsFileSystem) { expectFreeKilobytesOfTheTemporaryFileSystem(); }

// In a chroot whose "/" is no mount point Qt finds no volume: statvfs answers.
TEST(CRegistryDisk, FreeKilobytesWhereNoVolumeIsFound) {
  // The first function finds no free space for any path and the second lists no volumes.
  // DriveRoots then falls back to the root and home folders.
  SetVolumeLookupForTesting(VolumeLookup{[](const QString&) { return std::optional<qint64>(); },
                                         [] { return QStringList(); }});
  expectFreeKilobytesOfTheTemporaryFileSystem();
  EXPECT_EQ(DriveRoots(), (QStringList{QDir::rootPath(), QDir::homePath()}));
  // Restores the normal lookup for later tests. It is reached even if an assertion in the helper
  // fails, since that leaves only the helper.
  SetVolumeLookupForTesting(std::nullopt);
}

TEST(CRegistryDisk, TheSpaceTooltipNamesPicturesDatabaseQuotesAndFreeSpace) {
  QTemporaryDir dir;
  test::FakeRegistryContext context;
  context.quotesSizeKB = 9.99f;
  const cRegistry reg;
  int pictures = 5;
  QString path = dir.path();
  const QString text = reg.infofortt(pictures, path);
  const QString head = QStringLiteral("5 X 43k for pics, 56k for Slotdata, 9.99k to copy quotes. Free space : ");
  ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
  ASSERT_TRUE(text.endsWith(QLatin1Char('k')));
  // The fixed wording is compared exactly, but the free space can change between the two readings.
  // It is cut out, stripped of its closing k and compared with tolerance.
  expectNear(text.mid(head.size()).chopped(1), statvfsKilobytes(dir.path()));
  // A size of zero must print as 0k, without decimals.
  context.quotesSizeKB = 0;
  EXPECT_TRUE(reg.infofortt(pictures, path).contains(QStringLiteral("Slotdata, 0k to copy")));
}

}  // namespace
