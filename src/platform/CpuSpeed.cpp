/*
 * Turns kernel text files into a clock in whole MHz and that clock into a speed class. Sources are
 * tried in order, and 0 stands for "nothing usable" throughout, so a missing file or a malformed
 * number simply leads on to the next source. A final 0 still maps to the lowest class. The root in
 * use is process-wide state, which callers pass to the lookup themselves.
 */
#include "platform/CpuSpeed.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <cmath>
#include <utility>

namespace tavlero {
namespace {

// A kernel text file read whole; empty when it cannot be read.
QString readKernelText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(file.readAll());
}

// A cpufreq value (kHz) in MHz, 0 when missing or not a number.
int cpufreqMHz(const QString& path) {
  bool ok = false;
  const qint64 khz = readKernelText(path).trimmed().toLongLong(&ok);
  if (!ok || khz <= 0) return 0;
  // Rounds to the nearest MHz: 2899998 kHz gives 2900, where cutting off the decimals would give
  // 2899.
  return static_cast<int>(std::nearbyint(khz / 1000.0));
}

QString& rootInUse() {
  static QString root = QStringLiteral("/");
  return root;
}

}  // namespace

QString kernelRoot() { return rootInUse(); }

void setKernelRootForTesting(const QString& root) {
  rootInUse() = root.isEmpty() ? QStringLiteral("/") : root;
}

int cpuMHzFromCpuinfo(const QString& cpuinfo) {
  const QStringList lines = cpuinfo.split(QLatin1Char('\n'));
  for (const QString& line : lines) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) continue;
    if (line.left(colon).trimmed().compare(QLatin1String("cpu MHz"), Qt::CaseInsensitive) != 0) continue;
    bool ok = false;
    const double mhz = line.mid(colon + 1).trimmed().toDouble(&ok);
    // The negated comparison also rejects NaN, and the upper limit keeps the cast below within
    // int. A bad value ends the search, so later processors are not consulted.
    if (!ok || !(mhz > 0) || mhz > 1e6) return 0;
    return static_cast<int>(std::nearbyint(mhz));
  }
  return 0;
}

int kernelCpuMHz(const QString& root) {
  // The appended paths start with a slash, so "/" becomes an empty base and "/tmp/fake/" becomes
  // "/tmp/fake".
  const QString base = root.endsWith(QLatin1Char('/')) ? root.chopped(1) : root;
  const QString cpufreq = base + QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/");
  for (const char* name : {"base_frequency", "cpuinfo_max_freq"}) {
    const int mhz = cpufreqMHz(cpufreq + QLatin1String(name));
    if (mhz > 0) return mhz;
  }
  return cpuMHzFromCpuinfo(readKernelText(base + QStringLiteral("/proc/cpuinfo")));
}

int speedClassForMHz(int mhz) {
  // Lower bounds are inclusive.
  static constexpr std::array<std::pair<int, int>, 7> kClasses{
      {{3250, 72}, {2850, 58}, {2250, 23}, {1650, 15}, {1050, 8}, {750, 5}, {550, 3}}};
  // The first match wins, so the bounds must stay in descending order: 2400 fails 3250 and 2850,
  // then takes class 23 at 2250.
  for (const auto& [lowerBound, speedClass] : kClasses)
    if (mhz >= lowerBound) return speedClass;
  return 2;
}

}  // namespace tavlero
