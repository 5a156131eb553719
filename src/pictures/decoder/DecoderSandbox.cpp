#include "pictures/decoder/DecoderSandbox.h"

#include "pictures/WmfFonts.h"

#include <QBuffer>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>

#include <dirent.h>
#include <fcntl.h>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tavlero::pictures {
namespace {

// Calls allowed whatever their arguments. Names missing on this machine's
// architecture are skipped (each architecture has its own set).
constexpr const char* kAllowed[] = {
    // Reading requests and pictures and writing replies, on descriptors the
    // helper already holds or is handed over its socket; it can open none.
    "read", "readv", "pread64", "lseek", "_llseek", "write", "writev", "recvmsg", "recvfrom", "sendmsg",
    "close", "fstat", "fstat64",
    // Memory: the heap and the pictures' own mappings (see the mapping rules).
    "brk", "munmap", "mremap", "madvise",
    // Locks (the pool's threads were started before: waits and wakes only), returning from a
    // signal handler, signal masks (abort() blocks and unblocks).
    "futex", "futex_time64", "rt_sigreturn", "sigreturn", "rt_sigprocmask", "sigprocmask", "restart_syscall",
    // The decoders' clocks and the processor time limits the helper sets on
    // itself (these act on the caller only).
    "clock_gettime", "clock_gettime64", "gettimeofday", "time", "getrusage", "setitimer", "getitimer",
    "getrlimit", "ugetrlimit", "setrlimit",
    "getpid", "gettid", "exit", "exit_group",
};

struct Rule {
  const char* name;
  std::vector<scmp_arg_cmp> only;  // every comparison must hold
};

// Calls allowed with some arguments only.
std::vector<Rule> conditionalRules() {
  const scmp_arg_cmp noExec2 = SCMP_A2_32(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0);
  return {
      // No mapping becomes executable: a decoder's fault cannot map code of
      // its own.
      {"mmap", {noExec2}},
      {"mmap2", {noExec2}},
      {"mprotect", {noExec2}},
      // Limits on itself only.
      {"prlimit64", {SCMP_A0_32(SCMP_CMP_EQ, 0)}},
      // fstat() of glibc and Qt: a descriptor and an empty path. stat() of a
      // path is refused; a path given with the empty-path flag still is not
      // (the filter cannot read it), which tells a file's size and dates only.
      {"newfstatat", {SCMP_A3_32(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)}},
      {"fstatat64", {SCMP_A3_32(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)}},
      {"statx", {SCMP_A2_32(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)}},
      // send() on the connected socket: no address of its own choosing.
      {"sendto", {SCMP_A4_64(SCMP_CMP_EQ, 0)}},
      // abort() raising its signal on this process, so that a decoder's own
      // assertion ends it as an abort rather than as a refused call.
      {"tgkill", {SCMP_A0_32(SCMP_CMP_EQ, static_cast<scmp_datum_t>(::getpid()))}},
  };
}

// Says why the sandbox was refused; false.
bool refuse(QString* reason, const QString& why, int negativeErrno = 0) {
  if (reason) {
    *reason = why;
    if (negativeErrno) *reason += QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(-negativeErrno));
  }
  return false;
}

// Qt converts and scales a large picture in parts on its thread pool. No
// thread can be started once the helper is shut in, so the pool's threads are
// all started here, at once, and kept for the helper's life.
void startImageThreads() {
  QThreadPool* pool = QThreadPool::globalInstance();
  pool->setExpiryTimeout(-1);
  const int threads = pool->maxThreadCount();
  QSemaphore running;
  QSemaphore release;
  QSemaphore ended;
  for (int k = 0; k < threads; ++k) {
    pool->start([&] {
      running.release();
      release.acquire();
      ended.release();
    });
  }
  // Each task holds its thread until all run: the pool then has them all.
  running.acquire(threads);
  release.release(threads);
  ended.acquire(threads);
}

}  // namespace

void closeInheritedDescriptors() {
  if (::close_range(STDERR_FILENO + 1, ~0U, 0) == 0) return;
  // A kernel without close_range: the descriptors listed open are closed,
  // once the listing (which holds one of them itself) is done.
  std::vector<int> open;
  if (DIR* listing = ::opendir("/proc/self/fd")) {
    while (const dirent* entry = ::readdir(listing)) {
      const int fd = std::atoi(entry->d_name);  // 0 for "." and ".."
      if (fd > STDERR_FILENO && fd != ::dirfd(listing)) open.push_back(fd);
    }
    ::closedir(listing);
  }
  for (int fd : open) ::close(fd);
}

bool loadDecoders() {
  // Qt loads a format's plugin when a reader first asks it; each is asked
  // here, by name and then by content, so that none is opened later.
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QImageReader reader(&empty, format);
    reader.canRead();
  }
  QBuffer empty;
  empty.open(QIODevice::ReadOnly);
  QImageReader sniffing(&empty);
  sniffing.canRead();
  startImageThreads();
  return loadWmfFonts();
}

bool enterSandbox(QString* reason) {
  if (seccomp_api_get() < 3)
    return refuse(reason, QStringLiteral("The kernel cannot end a process on a refused system call"));
  // A call outside the list, or from another architecture's call table
  // (a 32-bit call on a 64-bit kernel), kills the whole process.
  scmp_filter_ctx filter = seccomp_init(SCMP_ACT_KILL_PROCESS);
  if (!filter) return refuse(reason, QStringLiteral("The system call filter could not be made"));
  struct Release {
    scmp_filter_ctx filter;
    ~Release() { seccomp_release(filter); }
  } release{filter};
  int rc = seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS);
  // Every thread gets the filter, or none does and loading fails.
  if (rc == 0) rc = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1);
  if (rc != 0) return refuse(reason, QStringLiteral("The system call filter could not be set up"), rc);

  for (const char* name : kAllowed) {
    const int call = seccomp_syscall_resolve_name(name);
    if (call < 0) continue;  // not a call of this architecture
    rc = seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0);
    if (rc != 0) return refuse(reason, QStringLiteral("%1 could not be allowed").arg(QLatin1String(name)), rc);
  }
  for (const Rule& rule : conditionalRules()) {
    const int call = seccomp_syscall_resolve_name(rule.name);
    if (call < 0) continue;
    rc = seccomp_rule_add_array(filter, SCMP_ACT_ALLOW, call, static_cast<unsigned>(rule.only.size()),
                                rule.only.data());
    if (rc != 0)
      return refuse(reason, QStringLiteral("%1 could not be allowed").arg(QLatin1String(rule.name)), rc);
  }

  // No execve can gain privileges from here on (libseccomp would set this
  // too; set here so that a refusal is reported as such).
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
    return refuse(reason, QStringLiteral("No-new-privileges could not be set"), -errno);
  rc = seccomp_load(filter);
  if (rc != 0) return refuse(reason, QStringLiteral("The kernel refused the system call filter"), rc);
  return true;
}

}  // namespace tavlero::pictures
