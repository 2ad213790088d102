#pragma once

#include "engine/core/data.h"

#include <functional>

namespace corvane {

/// A second real client: corvane-drive in a process of its own, in real time, pointed at this test's servers. It also
/// serves as an earlier run of the client under test, when it is given the same "data_dir".
class DriveProcess {
public:
    /// `settings` are "key=value". While an answer is awaited, `keepGoing` is called sixty times a second; it must
    /// let the servers run: `[this] { Step(); }`, or `[this] { standIn.Run(1.0 / 60); }` before the game starts.
    DriveProcess(const std::vector<std::string>& settings, std::function<void()> keepGoing);
    DriveProcess(const DriveProcess&) = delete;
    ~DriveProcess();

    /// While one runs, the stand-in has connections whose other end it cannot see.
    static bool isAnyRunning() { return runningCount_ > 0; }

    /// The answer to one command; null when the process has ended.
    Data Ask(std::string_view command);
    /// Fails the test for each command that is not answered with "ok".
    void Do(std::initializer_list<std::string_view> commands);
    /// Before the first other command: keeps the event sale, which greets every lobby entry, from covering the lobby.
    void KeepSaleShut() {
        Do({"pref EventItemOpenCheck 0", "pref EventItemOpenDate 99991231", "pref WebItemOpenCheck 0",
            "pref WebItemOpenDate 99991231"});
    }
    /// Every text that it shows.
    std::vector<std::string> Texts();
    /// Ends its input and gives its exit status.
    int Finish();

private:
    static inline int runningCount_ = 0;

    std::function<void()> keepGoing_;
    int process_ = 0;
    int channel_ = -1;
};

} // namespace corvane
