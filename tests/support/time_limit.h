#pragma once
// A bound on a test step that could hang: past it the test program ends, failed, saying what
// overran, so that a fault that would hold it forever fails it in bounded time.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testkit {

class TimeLimit {
public:
    TimeLimit(std::chrono::seconds limit, std::string what)
        : watcher_([this, limit, what = std::move(what)] {
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, limit, [this] { return over_; })) return;
              std::fprintf(stderr, "Failure: still running after %lld s: %s\n", (long long)limit.count(), what.c_str());
              std::fflush(stderr);
              std::_Exit(1);
          }) {}
    ~TimeLimit() {
        {
            const std::lock_guard lock(mutex_);
            over_ = true;
        }
        done_.notify_all();
        watcher_.join();
    }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread watcher_;
};

}  // namespace testkit
