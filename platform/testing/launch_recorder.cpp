/*
 * Records each launch request, takes its status from the scripted answers, and gives each started
 * launch a new pid that then reports as running.
 */
#include "launch_recorder.h"

namespace platform::fakes {

LaunchResult LaunchRecorder::launch(const LaunchRequest& request) {
    launched.push_back(request);
    LaunchStatus status = LaunchStatus::Started;
    if (!answers.empty()) {
        status = answers.front();
        answers.pop_front();
    }
    // A launch that did not start gets pid 0 and is not added to the running set.
    if (status != LaunchStatus::Started) return {status, 0};
    const long long pid = ++nextPid_;
    runningPids.insert(pid);
    return {status, pid};
}

}  // namespace platform::fakes
