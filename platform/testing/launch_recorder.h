#pragma once
// A launcher that records what it was asked to start and answers from a script.
#include <deque>
#include <set>
#include <vector>

#include "platform/launcher.h"
#include "platform/service.h"

namespace platform::fakes {

class LaunchRecorder final : public Launcher {
public:
    std::vector<LaunchRequest> launched;
    // Answers in order; an empty script answers Started with a new pid.
    std::deque<LaunchStatus> answers;
    // Pids that report as still running; a test removes one to end its process.
    std::set<long long> runningPids;

    LaunchResult launch(const LaunchRequest& request) override;
    bool running(long long pid) override { return runningPids.count(pid) > 0; }

private:
    long long nextPid_ = 1000;
};

class ScopedLaunchRecorder {
public:
    LaunchRecorder launcher;

private:
    ScopedService<Launcher> installed_{installLauncher, &launcher};
};

}  // namespace platform::fakes
