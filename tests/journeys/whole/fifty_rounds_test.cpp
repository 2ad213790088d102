#include "foundation/screens/ui_manager.h"
#include "support/battle_journey.h"
#include "support/heap.h"

#include <malloc.h>

#include <cstdlib>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer keeps freed blocks aside for a while, so the resident size grows until that quarantine is full.
constexpr bool kResidentSizeTells = false;
#else
constexpr bool kResidentSizeTells = true;
#endif

namespace corvane {
namespace {

/// The rounds after which memory is taken as settled: caches, pools and first-time loads have filled by then.
constexpr int kSettlingRounds = 5;
constexpr double kAllowedGrowth = 0.05;

std::size_t ResidentBytes() {
    std::ifstream statm{"/proc/self/statm"};
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

double Megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// Battle after battle against one puppet, from the room screen of the lobby and back to it.
class FiftyRounds : public BattleJourney {
protected:
    void PlayRound() {
        LoadBattle({&tiger});
        FinishLoading(tiger);
        AwaitStart();
        Kill(tiger, me().Id);
        Wait("ResultUI");
        Tap("ResultUI/exitButton");
        WaitForLobby();
        Wait("Lobby_EnterRoomUI");
        // The player reads and closes what the lobby shows after a battle, such as a promotion.
        for (int popup = 0; popup < 10 && IsOpenPopup(); ++popup) {
            Press(Key::Escape);
            Run(0.3f);
        }
    }

    void ForgetTheTraffic() {
        standIn.tcp.ClearLog();
        standIn.udp.ClearLog();
        tiger.Clear();
        tiger.battle.Clear();
    }

    static bool IsOpenPopup() {
        return std::ranges::any_of(UIManager::GetUIGroupList(eUIGroup::PopUp), [](const UIBase* popup) {
            return popup->isOpen() && popup->type() != eUItype::LobbyTopUI;
        });
    }

    Puppet tiger{standIn, "Tiger"};
};

TEST_F(FiftyRounds, MemoryStaysWithinFivePercentOfItsSizeAfterTheFifthRound) {
    const char* wanted = std::getenv("CORVANE_ROUNDS");
    const int rounds = std::max(kSettlingRounds + 1, wanted ? std::atoi(wanted) : 8);
    OpenRoom({.condition = 1}, {&tiger});

    std::size_t settledHeap = 0;
    std::size_t settledResident = 0;
    std::size_t largestHeap = 0;
    std::size_t largestResident = 0;
    for (int round = 1; round <= rounds; ++round) {
        PlayRound();
        // The harness keeps every message for the tests to look at; only the game and its servers are measured.
        ForgetTheTraffic();
        malloc_trim(0);
        const std::size_t heap = HeapInUse();
        const std::size_t resident = ResidentBytes();
        std::cout << "round " << round << ": heap " << Megabytes(heap) << " MB, resident " << Megabytes(resident)
                  << " MB\n";
        if (round == kSettlingRounds) {
            settledHeap = heap;
            settledResident = resident;
        } else if (round > kSettlingRounds) {
            largestHeap = std::max(largestHeap, heap);
            largestResident = std::max(largestResident, resident);
        }
    }
    std::cout << rounds << " rounds: after the fifth the heap held " << Megabytes(settledHeap) << " MB and at most "
              << Megabytes(largestHeap) << " MB later; resident " << Megabytes(settledResident) << " MB and at most "
              << Megabytes(largestResident) << " MB\n";
    EXPECT_LE(static_cast<double>(largestHeap), static_cast<double>(settledHeap) * (1 + kAllowedGrowth));
    if (kResidentSizeTells) {
        EXPECT_LE(static_cast<double>(largestResident), static_cast<double>(settledResident) * (1 + kAllowedGrowth));
    }
}

} // namespace
} // namespace corvane
