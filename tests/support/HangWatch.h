#pragma once
// A hang guard for fuzz tests: a load that never ends cannot be stopped from
// inside, so a watching thread ends the test program, naming the load.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tavlero::test {

// Ends the whole test program, naming the load, when one load runs past the
// limit: a load that never ends cannot be stopped any other way.
class HangWatch {
 public:
  explicit HangWatch(std::chrono::steady_clock::duration limit)
      : limit_(limit), thread_([this] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            if (running_ && std::chrono::steady_clock::now() - started_ > limit_) {
              std::fprintf(stderr, "The load of %s never ended\n", what_.c_str());
              std::_Exit(2);
            }
            changed_.wait_for(lock, std::chrono::milliseconds(200));
          }
        }) {}
  ~HangWatch() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void start(std::string what) {
    std::lock_guard lock(mutex_);
    what_ = std::move(what);
    started_ = std::chrono::steady_clock::now();
    running_ = true;
  }
  void stop() {
    std::lock_guard lock(mutex_);
    running_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  bool running_ = false;
  std::string what_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::duration limit_;
  std::thread thread_;
};

}  // namespace tavlero::test
