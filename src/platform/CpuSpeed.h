#pragma once
// The processor clock as the kernel reports it and the speed class the game
// derives from it (the class scales the reel animation's timer intervals).

#include <QString>

namespace tavlero {

// The clock in MHz of the first processor, 0 when the kernel reports none.
// Looks in order at the cpufreq base and maximum frequencies (steady values)
// and then at the "cpu MHz" line of /proc/cpuinfo (the current clock).
// root prefixes every path, so a test can point it at a fake tree.
int kernelCpuMHz(const QString& root);
// The root of the kernel's files ("/"), which a test can point at a fake tree.
QString kernelRoot();
void setKernelRootForTesting(const QString& root);

// The "cpu MHz" of the first processor listed in a /proc/cpuinfo text, 0 when absent.
int cpuMHzFromCpuinfo(const QString& cpuinfo);

// The speed class of a clock: 2 below 550 MHz (and for 0), 3, 5, 8, 15, 23, 58, then 72 from 3250 MHz.
int speedClassForMHz(int mhz);

}  // namespace tavlero
