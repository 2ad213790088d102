/*
 * Starts corvane-drive as a child process and talks to it over a socket pair that serves as its
 * standard input and output. Ask sends one line and collects one line of JSON; Do and Texts are
 * built on it, and Finish ends the conversation and reaps the child. While an answer is due,
 * keepGoing_ runs again and again, since the servers that the child needs live in this very
 * process and would otherwise stand still.
 */
#include "support/drive_process.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <filesystem>

namespace corvane {
namespace {

constexpr int kFrameMilliseconds = 16;

std::vector<std::string> CommandLine(const std::vector<std::string>& settings) {
    static int count = 0;
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("corvane-drive"),
                                   "--set", fmt::format("data_dir={}/client{}", ScratchFolder(), ++count)};
    for (const char* key : {"session_server", "manager_url"})
        words.insert(words.end(), {"--set", fmt::format("{}={}", key, Settings::String(key))});
    // These come after the defaults, so that a caller's own data_dir can replace the numbered
    // folder.
    for (const std::string& setting : settings)
        words.insert(words.end(), {"--set", setting});
    return words;
}

} // namespace

DriveProcess::DriveProcess(const std::vector<std::string>& settings, std::function<void()> keepGoing)
    : keepGoing_(std::move(keepGoing)) {
    std::vector<std::string> words = CommandLine(settings);
    // The pointers lead into the strings of `words`, which must stay unchanged until the spawn;
    // the null ends the list.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        Log::Fatal("cannot make a socket pair");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Otherwise it would keep the stand-in's sockets open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
        Log::Fatal(fmt::format("cannot start {}", words[0]));
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, read would never report the end of the stream after the child has
    // died.
    close(ends[1]);
    channel_ = ends[0];
    ++runningCount_;
}

DriveProcess::~DriveProcess() {
    // Finish sets process_ to 0, so a test that has already called it is not made to wait twice.
    if (process_ != 0) {
        EXPECT_EQ(Finish(), 0);
    }
}

Data DriveProcess::Ask(std::string_view command) {
    const std::string line = fmt::format("{}\n", command);
    // MSG_NOSIGNAL keeps a child that has ended from killing the tests with SIGPIPE; the read
    // below then finds the end and the answer is null.
    send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer;
    while (!answer.ends_with('\n')) {
        if (pollfd waiting{.fd = channel_, .events = POLLIN}; poll(&waiting, 1, kFrameMilliseconds) <= 0) {
            keepGoing_();
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(channel_, buffer, sizeof buffer);
        if (count <= 0)
            return {};
        // An answer may arrive in pieces, so they are gathered until the newline.
        answer.append(buffer, count);
    }
    return Data::Parse(answer).value_or(Data{});
}

void DriveProcess::Do(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) {
        const Data answer = Ask(command);
        // ASSERT_TRUE leaves the function, so the commands after a refused one are not sent.
        ASSERT_TRUE(answer["ok"].AsBool()) << command << ": " << answer.ToJson();
    }
}

std::vector<std::string> DriveProcess::Texts() {
    const Data dump = Ask("dump");
    EXPECT_EQ(dump["warnings"].ToJson(), "[]");
    std::vector<std::string> texts;
    for (const Data& widget : dump["widgets"].items()) {
        if (widget["kind"].AsString() == "Text")
            texts.push_back(widget["text"].AsString());
    }
    return texts;
}

int DriveProcess::Finish() {
    // Closing only the sending side tells the child that its input is over, while it can still
    // write.
    shutdown(channel_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    close(channel_);
    --runningCount_;
    // A child killed by a signal has no exit status and gives -1, which no normal exit can.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace corvane
