#include "engine/core/data.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "foundation/options/game_optione.h"
#include "server/accounts/account_store.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

namespace corvane {
namespace {

/// Enough kills to land in every step of a write many times over.
constexpr int kKills = 60;
/// A file of some size; the wait for the disk, where most kills land, takes far longer than making the text.
constexpr std::size_t kPadding = 4096;

/// Runs `write(n)` for n = 1, 2, ... in a child process, which reports each write that has returned, and kills it at
/// a random moment. `check(last)` then reads what the next start would find, knowing that write `last` had returned
/// and `last + 1` may have been under way.
class KilledWhileWriting : public testing::Test {
protected:
    struct Figures {
        int kills = 0;
        /// Kills that left a half-made replacement beside the file.
        int midWrite = 0;
    };

    static Figures KillRepeatedly(const std::string& file, const std::function<void(int)>& write,
                                  const std::function<void(int last)>& check) {
        std::mt19937 random{7};
        Figures figures;
        int next = 1;
        for (; figures.kills < kKills && !testing::Test::HasFatalFailure(); ++figures.kills) {
            int reports[2];
            EXPECT_EQ(pipe(reports), 0);
            const pid_t child = fork();
            if (child == 0) {
                close(reports[0]);
                for (int n = next;; ++n) {
                    write(n);
                    if (::write(reports[1], &n, sizeof n) != sizeof n)
                        _exit(1);
                }
            }
            close(reports[1]);
            int last = next - 1;
            // Wait for the first write, so that the file exists, then let the child run into the next ones.
            if (read(reports[0], &last, sizeof last) != sizeof last)
                ADD_FAILURE() << "the writer died by itself";
            std::this_thread::sleep_for(std::chrono::microseconds{std::uniform_int_distribution{0, 4000}(random)});
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            for (int reported = 0; read(reports[0], &reported, sizeof reported) == sizeof reported;)
                last = reported;
            close(reports[0]);
            figures.midWrite += Files::Exists(file + ".new");
            check(last);
            next = last + 2;
        }
        return figures;
    }

    static void Report(std::string_view what, const Figures& figures) {
        std::cout << what << ": " << figures.kills << " kills, " << figures.midWrite << " inside a write\n";
        EXPECT_GT(figures.midWrite, 0) << "no kill landed inside a write, so nothing was proved";
    }

    static std::string Padding(int n) { return std::string(kPadding, static_cast<char>('a' + n % 26)); }
};

TEST_F(KilledWhileWriting, PreferencesHoldTheOldOrTheNewValues) {
    const std::string file = Application::persistentFolder() + "/preferences.json";
    const Figures figures = KillRepeatedly(
        file,
        [](int n) {
            Preferences::SetInt("Written", n);
            Preferences::SetString("Padding", Padding(n));
            Preferences::Save();
        },
        [&](int last) {
            const std::optional<Data> stored = Data::Parse(Files::Read(file).value_or(""));
            ASSERT_TRUE(stored && stored->isRecord()) << "after write " << last << " the file is damaged";
            const int found = (*stored)["Written"].AsInt();
            EXPECT_THAT(found, testing::AnyOf(last, last + 1));
            EXPECT_EQ((*stored)["Padding"].AsString(), Padding(found)) << "half of one write and half of another";
            // Each writer starts by reading the file, and would set a damaged one aside and start afresh.
            EXPECT_FALSE(Files::Exists(file + ".damaged"));
        });
    Report("preferences", figures);
}

TEST_F(KilledWhileWriting, OptionsHoldTheOldOrTheNewValues) {
    Game_Optione& options = Game_Optione::instance();
    const Figures figures = KillRepeatedly(
        ScratchFolder() + "/data/Option/GameOption.csv",
        [&](int n) {
            options.AutoFireValue.Set(n);
            options.OptimizationValue.Set(-n);
        },
        [&](int last) {
            const int autoFire = options.AutoFireValue();
            EXPECT_THAT(autoFire, testing::AnyOf(last, last + 1));
            // The two are written one after the other, so the second may lag by one write.
            EXPECT_THAT(-options.OptimizationValue(), testing::AnyOf(autoFire, autoFire - 1));
        });
    Report("options", figures);
}

TEST_F(KilledWhileWriting, TheStandInsAccountsHoldTheOldOrTheNewValues) {
    const std::string file = ScratchFolder() + "/server-accounts.json";
    server::AccountStore writer;
    std::string error;
    ASSERT_TRUE(writer.Open(file, error)) << error;
    server::Account& written = writer.Add(PlatformType::Google, "robin@example.com");
    const std::int32_t usn = written.usn;
    const Figures figures = KillRepeatedly(
        file,
        [&](int n) {
            written.cash = n;
            written.nickname = Padding(n);
            ASSERT_TRUE(writer.Save());
        },
        [&](int last) {
            server::AccountStore reader;
            ASSERT_TRUE(reader.Open(file, error)) << "after write " << last << ": " << error;
            const server::Account* found = reader.Find(usn);
            ASSERT_TRUE(found);
            EXPECT_THAT(found->cash, testing::AnyOf(last, last + 1));
            EXPECT_EQ(found->nickname, Padding(found->cash));
        });
    Report("accounts", figures);
}

} // namespace
} // namespace corvane
