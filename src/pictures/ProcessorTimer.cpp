/*
 * Reads the thread's processor clock; 2 seconds and 3500 nanoseconds give 2000003 microseconds.
 */
#include "pictures/ProcessorTimer.h"

#include <ctime>

namespace tavlero::pictures {

qint64 threadProcessorMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace tavlero::pictures
