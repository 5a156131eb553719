#pragma once
// Plays part of a test in a fresh process: this test program started again
// for the current test alone, told in its environment which part to play. A
// fork of the test program would carry its threads' locks, held or not, into
// a child that then loads libraries and starts threads; a fresh process has
// loaded nothing and started no thread.
//
// The test body first asks childScenario(): set, the body is the child and
// ends in playAsChild(); empty, it is the test, which starts its children
// with runFreshChild().

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace tavlero::test {

inline constexpr char kChildScenario[] = "TAVLERO_TEST_CHILD_SCENARIO";
inline constexpr char kChildFolder[] = "TAVLERO_TEST_CHILD_FOLDER";
// A child's first words: what the test program printed before them is not its own.
inline constexpr char kChildSpeaks[] = "-- the child speaks --\n";

// How a fresh child ended.
struct ChildEnd {
  bool hung = false;  // still running after a minute, and killed
  int status = 0;     // as waitpid() tells it
  QByteArray words;   // what it said on its standard output
};

// The part this run of the program plays; empty in a test's own run.
inline QByteArray childScenario() { return qgetenv(kChildScenario); }
// The folder the child's test named to it.
inline QString childFolder() { return qEnvironmentVariable(kChildFolder); }

// Says `text` to the test, on the child's standard output.
inline void say(const QByteArray& text) {
  for (qsizetype at = 0; at < text.size();) {
    const ssize_t put = ::write(STDOUT_FILENO, text.constData() + at, size_t(text.size() - at));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    at += put;
  }
}

// The child's part: `part`'s result is the child's exit code. No core file is
// left, whatever kills it.
[[noreturn]] inline void playAsChild(const std::function<int()>& part) {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  say(kChildSpeaks);
  _exit(part());
}

// Waits for child `pid`'s end: its output read to the end, then its exit. A
// child still running after a minute is killed and told as hung.
inline ChildEnd awaitChild(pid_t pid, int output) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::minutes(1);
  ChildEnd end;
  QByteArray said;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd readable{output, POLLIN, 0};
    const int ready = left > 0 ? ::poll(&readable, 1, int(left)) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      end.hung = true;
      ::kill(pid, SIGKILL);
      break;
    }
    char buffer[4096];
    const ssize_t got = ::read(output, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    said.append(buffer, got);
  }
  while (::waitpid(pid, &end.status, 0) < 0 && errno == EINTR) {
  }
  const qsizetype speaks = said.indexOf(kChildSpeaks);
  end.words = speaks < 0 ? said : said.mid(speaks + qsizetype(std::strlen(kChildSpeaks)));
  return end;
}

// Starts the current test again as a fresh child playing `scenario` in
// `folder`, and waits for its end.
inline ChildEnd runFreshChild(const QByteArray& scenario, const QString& folder) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char* const arguments[] = {program.data(), filter.data(), nullptr};
  // The child is handed its whole environment at its start: nothing is set
  // between its fork and its exec.
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  entries.push_back(std::string(kChildScenario) + '=' + scenario.toStdString());
  entries.push_back(std::string(kChildFolder) + '=' + QFile::encodeName(folder).toStdString());
  std::vector<char*> environment;
  for (std::string& entry : entries) environment.push_back(entry.data());
  environment.push_back(nullptr);

  int output[2];
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "No pipe for a child: " << std::strerror(errno);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(output[1]);
  if (spawned != 0) {
    ::close(output[0]);
    ADD_FAILURE() << "The child could not be started: " << std::strerror(spawned);
    return {};
  }
  const ChildEnd end = awaitChild(pid, output[0]);
  ::close(output[0]);
  return end;
}

// How the child ended and what it said, for a failure's message.
inline std::string described(const ChildEnd& end) {
  const std::string how = end.hung                 ? std::string("hung")
                          : WIFSIGNALED(end.status) ? "killed by signal " + std::to_string(WTERMSIG(end.status))
                                                    : "exited with " + std::to_string(WEXITSTATUS(end.status));
  return how + ", having said: " + end.words.toStdString();
}

}  // namespace tavlero::test
