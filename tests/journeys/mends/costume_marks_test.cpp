/*
 * Checks the marks on worn costumes in the inventory. Two costumes are put on through the screen,
 * then CheckAllCustom is called directly, once with a serial and once without.
 */
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "items/inventory/inventory_ui.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

class CostumeMarks : public LobbyJourney {
protected:
    // Searches the cells on every call, so no reference is kept from one step to the next. A
    // serial that no cell shows ends the test through GiveUp.
    static Item_Inentory& Cell(int serial) {
        for (Item_Inentory* cell : Shown("ScrollRect").GetComponentsInChildren<Item_Inentory>()) {
            if (cell->iasn == serial)
                return *cell;
        }
        GiveUp("no cell shows serial " + std::to_string(serial));
    }
};

TEST_F(CostumeMarks, ATakenOffCostumeLosesItsMarkAloneUntilTheCostumesAreMarkedAgain) {
    const int beret = robin().AddItem("B2001", 15000).iasn;
    const int boots = robin().AddItem("B2023", 15000).iasn;
    EnterLobby();
    Tap("menuButton");
    Run(0.4f);
    Tap("menuPanel/inventoryButton");
    Wait("InventoryUI");
    WaitUntilClosed("Popup_LoadingUI");
    Tap("characterSide");
    Tap("costumeButton");
    Run(0.4f);
    for (const int serial : {beret, boots}) {
        Tap(*Cell(serial).object().FindDescendant("ItemImage"));
        EXPECT_TRUE(Cell(serial)._isEquip) << serial;
    }

    InventoryUI& screen = *UIManager::FindUI<InventoryUI>();
    // With a serial, the call clears that cell's mark alone. The beret itself is still worn, which
    // is why the call without a serial marks it again.
    screen.CheckAllCustom(beret);
    EXPECT_FALSE(Cell(beret)._isEquip);
    EXPECT_EQ(Cell(beret).eqitNum, -1);
    EXPECT_TRUE(Cell(boots)._isEquip);
    screen.CheckAllCustom();
    EXPECT_TRUE(Cell(beret)._isEquip);
}

} // namespace
} // namespace corvane
