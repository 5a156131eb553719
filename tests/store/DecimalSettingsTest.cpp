#include "store/DecimalSettings.h"
#include "store/SettingSlots.h"
#include "support/ScopedEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

using namespace tavlero;

namespace {

struct DecimalCase {
  float value;
  bool allowBelowOne;
  int whole, fraction, zeros;
  const char* shown;
  float valueAfter;
};

void PrintTo(const DecimalCase& c, std::ostream* os) { *os << c.value << (c.allowBelowOne ? " (below one allowed)" : ""); }

class StoreDecimal : public ::testing::TestWithParam<DecimalCase> {};

void ExpectStored(const DecimalCase& c) {
  SettingsArray settings{};
  float value = c.value;
  StoreDecimalSetting(value, slot::returnWhole, slot::returnFractionZeros, c.allowBelowOne, settings);
  EXPECT_EQ(settings[slot::returnWhole], c.whole);
  EXPECT_EQ(settings[slot::returnFraction], c.fraction);
  EXPECT_EQ(settings[slot::returnFractionZeros], c.zeros);
  EXPECT_EQ(FormatDecimalSetting(slot::returnWhole, settings, "."), c.shown);
  EXPECT_FLOAT_EQ(value, c.valueAfter);
}

// The C library's numbers (LC_NUMERIC) follow, for the object's lifetime, a
// locale built from the system's locale sources into a scratch folder; the
// earlier locale and LOCPATH are given back after. ready() is false when
// the system cannot build it (no localedef, or no sources), and why() says so.
class ScratchNumericLocale {
 public:
  ScratchNumericLocale(const char* name, const char* source) : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (!folder_.isValid()) {
      why_ = "no scratch folder";
      return;
    }
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QString::fromLatin1(source),
                                                  QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                                  folder_.filePath(QString::fromLatin1(name))});
    if (!localedef.waitForFinished(-1) || localedef.exitStatus() != QProcess::NormalExit ||
        localedef.exitCode() != 0) {
      why_ = "localedef could not build " + std::string(name) + ": " + localedef.errorString().toStdString() +
             " " + localedef.readAll().toStdString();
      return;
    }
    environment_.set("LOCPATH", QFile::encodeName(folder_.path()));
    if (!std::setlocale(LC_NUMERIC, name)) why_ = std::string(name) + " was built but does not load";
  }
  ~ScratchNumericLocale() {
    // LOCPATH first: the earlier locale is found where it was found before.
    environment_.restore();
    std::setlocale(LC_NUMERIC, saved_.c_str());
  }
  ScratchNumericLocale(const ScratchNumericLocale&) = delete;
  ScratchNumericLocale& operator=(const ScratchNumericLocale&) = delete;

  bool ready() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  std::string saved_;
  QTemporaryDir folder_;
  test::ScopedEnvironment environment_;
  std::string why_;
};

const DecimalCase kDecimalCases[] = {
    DecimalCase{95.12345f, false, 95, 123, 0, "95.123", 95.12345f},
    DecimalCase{95.12355f, false, 95, 124, 0, "95.124", 95.12355f},
    DecimalCase{12.05f, false, 12, 5, 1, "12.05", 12.05f},
    DecimalCase{1.00995f, false, 1, 100, 1, "1.0100", 1.00995f},
    DecimalCase{1.09995f, false, 1, 1000, 0, "1.1000", 1.09995f},
    DecimalCase{99.9995f, false, 100, 0, 0, "100", 100.0f},
    DecimalCase{0.99996f, true, 1, 0, 0, "1", 1.0f},
    DecimalCase{0.5f, false, 0, 9999, 0, "0.9999", 0.5f},
    DecimalCase{1234.5f, false, 999, 99, 0, "999.99", 1234.5f},
    DecimalCase{97.5f, false, 97, 5, 0, "97.5", 97.5f},
    DecimalCase{0.0f, true, 0, 0, 0, "0", 0.0f},
    DecimalCase{0.00012f, true, 0, 1, 3, "0.0001", 0.00012f},
    // Kept digits all zero: no fraction, so no leading zeros either.
    DecimalCase{1.00004f, false, 1, 0, 0, "1", 1.00004f},
    DecimalCase{5.00001f, false, 5, 0, 0, "5", 5.00001f}};

}  // namespace

TEST_P(StoreDecimal, StoresThreeSlotsAndFormatsThem) { ExpectStored(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Examples, StoreDecimal, ::testing::ValuesIn(kDecimalCases));

// The game runs under the user's locale, whose decimal point may be a comma or
// a character of more than one byte, as Pashto's is; the stored digits do not
// depend on it.
TEST(StoreDecimalUnderLocale, DigitsDoNotDependOnTheLocalesDecimalPoint) {
  const ScratchNumericLocale pashto("ps_AF.UTF-8", "ps_AF");
  if (!pashto.ready()) GTEST_SKIP() << pashto.why();
  ASSERT_GT(std::strlen(std::localeconv()->decimal_point), 1u);
  for (const DecimalCase& c : kDecimalCases) {
    SCOPED_TRACE(c.value);
    ExpectStored(c);
  }
}

TEST(FormatDecimalSetting, NegativeReturnAndLocaleSeparator) {
  SettingsArray settings{};
  settings[slot::returnWhole] = -95;
  settings[slot::returnFraction] = 123;
  EXPECT_EQ(FormatDecimalSetting(slot::returnWhole, settings, "."), "-95.123");
  EXPECT_EQ(FormatDecimalSetting(slot::returnWhole, settings, ","), "-95,123");
}

TEST(FormatDecimalSetting, EachPairReadsItsOwnZerosSlot) {
  SettingsArray settings{};
  float share = 3.05f;
  StoreDecimalSetting(share, slot::previousShares + 6, slot::previousShareZeros + 3, false, settings);
  EXPECT_EQ(settings[slot::previousShareZeros + 3], 1);
  EXPECT_EQ(FormatDecimalSetting(slot::previousShares + 6, settings, "."), "3.05");
  float scratch = 7.007f;
  StoreDecimalSetting(scratch, slot::scratchDecimalPair, slot::scratchFractionZeros, false, settings);
  EXPECT_EQ(FormatDecimalSetting(slot::scratchDecimalPair, settings, "."), "7.007");
  EXPECT_EQ(DecimalZerosSlot(slot::moneyBackReturnWhole), slot::moneyBackReturnFractionZeros);
  EXPECT_EQ(DecimalZerosSlot(slot::noPrizeChanceWhole), slot::noPrizeChanceFractionZeros);
  EXPECT_EQ(DecimalZerosSlot(slot::savedCash), 0);
}

// Only a figure stored at the limit itself reads as beyond it.
TEST(ShownReturnFigure, MarksOnlyAFigureAtItsLimit) {
  struct Case {
    float value;
    const char* shown;
  };
  const Case cases[] = {{1234.5f, ">999.99"}, {999.99f, ">999.99"}, {999.98f, "999.98"},
                        {999.0f, "999"},      {999.5f, "999.5"},    {95.5f, "95.5"}};
  for (const Case& c : cases) {
    for (int pair : {slot::returnWhole, slot::moneyBackReturnWhole, slot::scratchDecimalPair}) {
      SettingsArray settings{};
      float value = c.value;
      StoreDecimalSetting(value, pair, DecimalZerosSlot(pair), false, settings);
      EXPECT_EQ(ShownReturnFigure(pair, settings, "."), c.shown) << c.value << " in " << pair;
    }
  }
  // 999.099 written by hand: 99 after one leading zero is not the limit.
  SettingsArray settings{};
  settings[slot::returnWhole] = 999;
  settings[slot::returnFraction] = 99;
  settings[slot::returnFractionZeros] = 1;
  EXPECT_EQ(ShownReturnFigure(slot::returnWhole, settings, ","), "999,099");
}
