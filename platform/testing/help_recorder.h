/*
 * A help service for tests that stores every show call with its file, command, title and topic,
 * and answers each with the same result; the guard below installs it for the guard's lifetime.
 */
#pragma once
// A help service that records what it was asked to show.
#include <vector>

#include "platform/help.h"
#include "platform/service.h"

namespace platform::fakes {

class HelpRecorder final : public Help {
public:
    struct Call {
        QString file;
        HelpCommand command;
        QString title;
        QString topic;
    };
    std::vector<Call> calls;
    // What every show call returns; a test sets it false to make help fail.
    bool answer = true;
    bool show(QWidget*, const QString& file, HelpCommand command, const QString& title,
              const QString& topic) override {
        calls.push_back({file, command, title, topic});
        return answer;
    }
};

class ScopedHelpRecorder {
public:
    HelpRecorder help;

private:
    ScopedService<Help> installed_{installHelp, &help};
};

}  // namespace platform::fakes
