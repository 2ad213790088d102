#include "engine/ui/scroll_view.h"
#include "events/battle_pass/lobby_battle_pass.h"
#include "foundation/screens/ui_manager.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using BattlePassSlots = LobbyJourney;

TEST_F(BattlePassSlots, TheSlotListScrollsToShowATracksFirstAndLastSlot) {
    EnterLobby();
    Tap("menuButton");
    Run(1);
    Tap("menuPanel/battlePassButton");
    Wait("Lobby_BattlePass");
    Run(0.5f);
    const Lobby_BattlePass& screen = *UIManager::FindUI<Lobby_BattlePass>();
    // A place too low for the five slots, as on a short screen.
    Shown<Rect>("slotLists").SetHeight(400);
    Run(0.2f);
    ASSERT_GT(screen.slotList(true).maxOffset(), 150);

    // The slot that each tap chooses, and how far down the list then is.
    for (const auto& [slot, offset] :
         {std::pair{"cashSlot5", 83.69995f}, {"cashSlot3", 83.69995f}, {"cashSlot1", 0.f}, {"cashSlot5", 83.69995f}}) {
        Tap(std::string{slot} + "/buttonRectT");
        Run(0.5f);
        EXPECT_FLOAT_EQ(screen.slotList(true).offset(), offset) << slot;
    }
    Shot("battle-pass-last-slot");

    Tap("spTab");
    Run(0.5f);
    EXPECT_EQ(screen.selectedSlot(), 5);
    EXPECT_FLOAT_EQ(screen.slotList(false).offset(), 0);
    Tap("spSlot5/buttonRectT");
    Run(0.5f);
    EXPECT_FLOAT_EQ(screen.slotList(false).offset(), 83.69995f);
}

} // namespace
} // namespace corvane
