#include "battle/costume/equip_manager.h"
#include "battle/weapons/weapon.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"
#include "foundation/records/user_info.h"
#include "foundation/texts/ui_util.h"
#include "items/emblems/item_emblem.h"
#include "items/inventory/inventory_ui.h"
#include "network/send.h"
#include "support/bytes.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Holds the steps that the tests share. Cells are looked up by item code each time they are
// needed, because changing a tab or receiving an answer can rebuild the list.
class Belongings : public LobbyJourney {
protected:
    // Puts the item into the server's account, so it has to come before EnterLobby for the client
    // to receive it on signing in. The default of 15000 days makes a lasting item. The serial
    // number returned is what loadout slots refer to.
    int Give(const std::string& code, std::uint16_t days = 15000, int durability = 10000) {
        QV_ITEM& item = robin().AddItem(code, days);
        item.duration = durability;
        return item.iasn;
    }

    // The list is built over several frames behind the loading popup, so the screen counts as open
    // only once that popup has closed.
    void Open(const std::string& button = "inventoryButton", const std::string& screen = "InventoryUI") {
        Tap("menuButton");
        Run(0.4f);
        Tap("menuPanel/" + button);
        Wait(screen);
        WaitUntilClosed("Popup_LoadingUI");
        Run(0.4f);
    }

    void EnterInventory() {
        EnterLobby();
        Open();
    }

    void Leave() {
        Tap("exitBtn");
        Run(0.3f);
    }

    void Dismiss() { Tap("TextUI/okButton"); }

    static std::vector<Item_Inentory*> Cells() { return Shown("ScrollRect").GetComponentsInChildren<Item_Inentory>(); }

    // Returns the first match when several cells show the same code, and null when none does.
    static Item_Inentory* FindCell(std::string_view code) {
        const auto cells = Cells();
        const auto found = std::ranges::find(cells, code, &Item_Inentory::itemCode);
        return found == cells.end() ? nullptr : *found;
    }

    // Stops with the missing code in the message instead of following a null pointer.
    static Object& PartOf(std::string_view code, std::string_view part) {
        if (!FindCell(code))
            GiveUp("no cell shows " + std::string{code});
        return *FindCell(code)->object().FindDescendant(part);
    }

    void TapCell(std::string_view code, std::string_view part = "ItemImage") { Tap(PartOf(code, part)); }

    /// The meshes that the lobby's character is drawn with.
    static std::vector<std::string> WornMeshes() {
        std::vector<std::string> names;
        const Object* character = EquipManager::GetLobbyCharacter();
        if (const Equip3* model = character ? character->GetComponent<Equip3>() : nullptr) {
            for (const Ref<SkinnedMeshRenderer>& slot : model->SMRs) {
                // A renderer that is switched off may still hold its mesh, so only enabled ones
                // count as worn.
                if (slot && slot->enabled() && slot->mesh())
                    names.push_back(slot->mesh()->name);
            }
        }
        return names;
    }

    /// The weapon in the hands of the lobby's character.
    static std::string HeldWeapon() {
        // Returns an empty string while there is no character, no model or no weapon.
        const Object* character = EquipManager::GetLobbyCharacter();
        const Equip3* model = character ? character->GetComponent<Equip3>() : nullptr;
        return model && model->_Weapon ? model->_Weapon->object().name() : "";
    }
};

TEST_F(Belongings, ALoadoutAndAnOutfitAreSavedOnClosingAndSurviveASignIn) {
    const int rifle = Give("A1111");
    for (const char* code : {"B2001", "B2003", "B2020", "B2023"})
        Give(code);
    EnterInventory();
    // The lobby tells its choice on arrival, and the inventory only on closing.
    EXPECT_THAT(standIn.tcp.Bodies(QV_CHANGEWARETYPE_REQ), ElementsAre(Hex("00")));
    Tap("nextType");
    TapCell("A1111");
    Shot("inventory-weapons");
    // The rifle is already in type B. Tapping it for type A must bring up a message naming B and
    // leave it where it is.
    Tap("previousType");
    TapCell("A1111");
    EXPECT_THAT(TextsIn("TextUI"), Contains(UIUtil::GetLanguageText(TextId{1430}, "B")));
    Dismiss();
    // Type B has to be the one showing when the screen closes, because it is then saved as the
    // loadout in use.
    Tap("nextType");

    Tap("characterSide");
    Shot("inventory-characters");
    Tap("costumeButton");
    Tap("EquitStatusButton");
    // The helmet replaces the beret, and the boots take off the trousers that bring their own.
    for (const char* code : {"B2003", "B2001", "B2020", "B2023"})
        TapCell(code);
    EXPECT_THAT(WornMeshes(), testing::IsSupersetOf({"qv_c_deltaforce_combat_helmet", "qv_c_deltaforce_legs",
                                                     "qv_c_deltaforce_desert_boots_leftfoot"}));
    EXPECT_EQ(TextOf("EquipInfo/Speed"), "+ 0.10 %");
    EXPECT_EQ(TextOf("EquipInfo/Head"), "+ 5.00 %");
    EXPECT_EQ(TextOf("EquipInfo/Lower"), "+ 1.00 %");
    Shot("inventory-costumes");
    // Only the two pieces still worn are priced, 1,500 and 1,000, which add up to 2,500.
    Tap("repurchaseButton");
    EXPECT_THAT(TextsIn("Popup_RepurchaseButton"),
                testing::IsSupersetOf({"COMBAT HELMET", "SP 1,500", "DESERT BOOTS", "SP 1,000", "2,500"}));
    Shot("inventory-outfit-prices");
    Tap("Popup_RepurchaseButton/closeButton");
    // Still only the message from the arrival in the lobby: changing types has sent nothing yet.
    EXPECT_EQ(standIn.tcp.Count(QV_CHANGEWARETYPE_REQ), 1u);
    Leave();
    // Costumes, loadouts, the main character and the loadout in use, in that order: one character of 20 costume
    // slots, two loadouts of 17 slots.
    std::vector<CommandId> saves = standIn.tcp.commands();
    // Other traffic may lie between the saves, so it is removed before their order is compared.
    std::erase_if(saves, [](CommandId command) {
        return command != QV_SAVECHARACTERDATAINDB_REQ && command != QV_SAVEWAREDATAINDB_REQ &&
               command != QV_SAVEBASICCHARACTERINDB_REQ && command != QV_CHANGEWARETYPE_REQ;
    });
    ASSERT_GE(saves.size(), 4u);
    EXPECT_THAT(std::vector(saves.end() - 4, saves.end()),
                ElementsAre(QV_SAVECHARACTERDATAINDB_REQ, QV_SAVEWAREDATAINDB_REQ, QV_SAVEBASICCHARACTERINDB_REQ,
                            QV_CHANGEWARETYPE_REQ));
    // This comes to 168 bytes, and the loadouts below to 148.
    EXPECT_EQ(standIn.tcp.Bodies(QV_SAVECHARACTERDATAINDB_REQ).back().size(), 4u + 4 + 20 * 8);
    EXPECT_EQ(standIn.tcp.Bodies(QV_SAVEWAREDATAINDB_REQ).back().size(), 4u + 2 * (4 + 17 * 4));
    EXPECT_EQ(standIn.tcp.Last(QV_SAVEBASICCHARACTERINDB_REQ).Read<std::int32_t>(), MyAccount().fg_usn);
    EXPECT_EQ(standIn.tcp.Last(QV_CHANGEWARETYPE_REQ).body(), Hex("01"));
    EXPECT_EQ(EquipManager::GetLobbyWeapon(), "A1111");

    // The client notices the lost connection when it next sends something. After the new sign-in,
    // all that is checked below has come back from the server.
    standIn.DropClient();
    SendToGameServer(QV_CHECKBALANCE_REQ);
    Wait("TextUI");
    Dismiss();
    EnterLobby();
    EXPECT_EQ(MyAccount().qv_ware[1].iware[0], rifle);
    EXPECT_EQ(MyAccount().weaponType, 1);
    EXPECT_EQ(robin().selectedLoadout, 1);
    EXPECT_EQ(HeldWeapon(), "AK74(Clone)");
    EXPECT_THAT(EquipManager::GetLobbyCloth(), ElementsAre("B2001", "B2023"));
    EXPECT_THAT(WornMeshes(),
                testing::IsSupersetOf({"qv_c_deltaforce_combat_helmet", "qv_c_deltaforce_desert_boots_rightfoot"}));
}

TEST_F(Belongings, AnEmptyWeaponSlotAsksForOneInSmallerLetters) {
    Give("A1111");
    // A serial number of zero stands for an empty slot.
    robin().loadouts.at(1).iware[server::LoadoutSlot::Main] = 0;
    EnterInventory();
    Tap("nextType");
    ASSERT_EQ(TextOf("mainSlot/label"), "EQUIP YOUR WEAPON");
    Shot("inventory-empty-slot");
    // The longer request is set in size 20, while a weapon's name gets 23.
    EXPECT_EQ(Shown<Text>("mainSlot/label").fontSize(), 20);
    EXPECT_EQ(TextOf("secondarySlot/label"), "BERETTA M92F");
    EXPECT_EQ(Shown<Text>("secondarySlot/label").fontSize(), 23);
    TapCell("A1111");
    EXPECT_EQ(TextOf("mainSlot/label"), "AK74");
    EXPECT_EQ(Shown<Text>("mainSlot/label").fontSize(), 23);
}

TEST_F(Belongings, TheChosenRightButtonIsLetteredWhiteAndTheOthersGrey) {
    EnterInventory();
    Tap("characterSide");
    EXPECT_EQ(TextOf("characterButton"), "CHARACTER");
    const std::string buttons[] = {"characterButton", "costumeButton", "itemButton"};
    for (const std::string& chosen : buttons) {
        Tap(chosen);
        for (const std::string& button : buttons) {
            // A colour is kept in bytes.
            const Color color = Shown<Text>(button + "/Text").color();
            const float shade = button == chosen ? 1 : 0.5f;
            // Half grey comes back as 127/255 or 128/255, about 0.498 or 0.502, so an exact
            // comparison would fail.
            EXPECT_TRUE(std::abs(color.r - shade) < 0.01f && std::abs(color.g - shade) < 0.01f &&
                        std::abs(color.b - shade) < 0.01f && color.a == 1)
                << chosen << " chosen, " << button;
        }
    }
    Run(0.5f);
    Shot("inventory-items");
}

TEST_F(Belongings, ExtraLoadoutsShareTheGrenadeAndGoWithTheirItem) {
    // Item 1017 raises the number of loadouts from two to four for 30 days.
    robin().webItems.push_back({1017, 30, 1});
    const int grenade = Give("A1153");
    const int shortLived = Give("A1112", 20);
    const int longLived = Give("A1113", 40);
    EnterInventory();
    // Going back from the first type wraps round to the last, which is D with four loadouts.
    Tap("previousType");
    EXPECT_EQ(TextOf("TypeBox"), "TYPE - D");
    Tap("grenadeSlot");
    TapCell("A1153");
    ASSERT_EQ(MyAccount().qv_ware.size(), 4u);
    // One tap has filled slot 10 of all four loadouts with the same grenade, not just that of type
    // D.
    for (const QV_WARE& loadout : MyAccount().qv_ware)
        EXPECT_EQ(loadout.iware[10], grenade);
    Leave();
    EXPECT_EQ(standIn.tcp.Last(QV_SAVEWAREDATAINDB_REQ).Read<std::int32_t>(), 4);

    // A month on the server's clock takes the extra loadouts away, and the timed weapons lose as many days.
    standIn.SkipDays(31);
    Step(3);
    // The body is a two-byte count of 1 followed by 0x3f9, which is 1017, with the low byte first.
    EXPECT_THAT(standIn.tcp.answers(),
                Contains(testing::AllOf(testing::Field(&Wiretap::Message::command, QV_EXPIRATIONOFTERM_ITEMCODE_NOTICE),
                                        testing::Field(&Wiretap::Message::body, Hex("0100 f9030000")))));
    EXPECT_FALSE(robin().FindItem(shortLived));
    ASSERT_TRUE(robin().FindItem(longLived));
    EXPECT_EQ(robin().FindItem(longLived)->timeleft, 9);
    Open();
    // Type D, which was showing before, no longer exists, so the screen starts at A again.
    EXPECT_EQ(TextOf("TypeBox"), "TYPE - A");
    EXPECT_EQ(MyAccount().qv_ware.size(), 2u);
}

TEST_F(Belongings, ATimedItemShowsTheDaysItHasLeftAndALastingOneShowsNone) {
    Give("A1112", 20);
    Give("A1113", 1);
    Give("A1130");
    EnterInventory();
    // The label belongs to items with a limit. A1130 was given the default 15000 days and must not
    // show one.
    EXPECT_TRUE(PartOf("A1112", "TimeTextBack").active());
    EXPECT_EQ(PartOf("A1112", "TimeLeft").GetComponent<Text>()->text(), "20 d left");
    EXPECT_EQ(PartOf("A1113", "TimeLeft").GetComponent<Text>()->text(), "1 d left");
    EXPECT_NE(PartOf("A1113", "TimeLeft").GetComponent<Text>()->color(),
              PartOf("A1112", "TimeLeft").GetComponent<Text>()->color())
        << "the last day stands out";
    EXPECT_FALSE(PartOf("A1130", "TimeTextBack").active());
}

TEST_F(Belongings, WeaponsGoByTheNamesThatTheShopShowsAndKeepTheirPictures) {
    const std::pair<std::string, std::string> kNames[] = {
        {"A1130", "Beretta M92F"}, {"A1150", "M67 Grenade"}, {"A1151", "M18 Smoke"}, {"A1152", "Flashbang"}};
    for (const auto& [code, name] : kNames)
        Give(code);
    EnterInventory();
    Shot("weapon-names");
    for (const auto& [code, name] : kNames) {
        EXPECT_EQ(PartOf(code, "ItemName").GetComponent<Text>()->text(), name) << code;
        const SpritePtr picture = PartOf(code, "ItemImage").GetComponent<Image>()->sprite();
        ASSERT_TRUE(picture) << code;
        // The displayed name is also the picture's file name, so changing one without the other
        // would lose the picture.
        EXPECT_EQ(picture->path(), "Images/Shop/Weapon/" + name) << code;
    }
}

TEST_F(Belongings, RepairingAllCostsCashAndClearsTheMark) {
    Give("A1111", 15000, 9000);
    Give("A1112", 15000, 0);
    EnterInventory();
    // At zero durability the weapon answers a tap with a message instead of being equipped.
    TapCell("A1112");
    EXPECT_TRUE(ShowsMessage(1436, 1437));
    Dismiss();
    EXPECT_TRUE(PartOf("A1112", "RepairImage").active());
    Tap("RepairButton");
    // The two weapons lack 1,000 and 10,000 of the default 10,000 points, and restoring both costs
    // 55 CP. That leaves 9,945 of 10,000.
    EXPECT_EQ(TextOf("CostText"), "55 CP");
    Shot("inventory-repair");
    Tap("InventoryRepairPopup/okButton");
    Run(0.5f);
    EXPECT_TRUE(ShowsMessage(1413, 1418));
    EXPECT_EQ(MyAccount().cash, 9945);
    Dismiss();
    EXPECT_FALSE(IsOpen("TextUI"));
    EXPECT_FALSE(PartOf("A1112", "RepairImage").active());
}

TEST_F(Belongings, LateAnswersSellAndRecycleTheirOwnWeapons) {
    Give("A1111");
    const int recycled = Give("A1112", 6);
    Give("A1113");
    EnterInventory();
    // A1110 comes with the account and was not given above; trying to sell it only brings up a
    // message.
    TapCell("A1110", "sellButton");
    EXPECT_TRUE(ShowsMessage(1421, 1427));
    Dismiss();

    // An answer that is neither success nor refusal leaves the sale pending, and closing its popup does not undo it.
    standIn.tcp.Withhold(QV_SELLITEM_ACK);
    TapCell("A1111", "sellButton");
    EXPECT_EQ(TextOf("SellText"), "2,250 SP");
    Tap("InventorySellPopup/okButton");
    standIn.tcp.Push(QV_SELLITEM_ACK, I8(2));
    Step(3);
    EXPECT_TRUE(IsOpen("InventorySellPopup"));
    // The client stops waiting after about ten seconds and says so, but the request itself stays
    // open.
    Run(10.5f);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Dismiss();
    Tap("InventorySellPopup/cancelButton");
    // The popup is gone by now, yet the answer must still remove the rifle and add 2,250 to the
    // 50,000 SP.
    standIn.tcp.Release(QV_SELLITEM_ACK);
    Step(3);
    EXPECT_TRUE(ShowsMessage(1423, 1424));
    EXPECT_EQ(MyAccount().salary, 52250);
    EXPECT_FALSE(FindCell("A1111"));
    Dismiss();

    standIn.tcp.Withhold(QV_RECYCLE_WEAPON_ACK);
    TapCell("A1112", "recycleButton");
    Shot("inventory-recycle");
    Tap("InventoryDestoryPopup/okButton");
    Step(3);
    // This message appears while the server's answer is still being withheld.
    EXPECT_THAT(TextsIn("TextUI"), testing::IsSupersetOf({TLanguageManager::GetText(TextId{1407}, Capitals::Yes),
                                                          UIUtil::GetLanguageText(TextId{1420}, 0, 7)}));
    Dismiss();
    Tap("InventoryDestoryPopup/cancelButton");
    // Put into the loadout before the server has answered, it leaves with the answer.
    TapCell("A1112");
    ASSERT_EQ(MyAccount().qv_ware[0].iware[0], recycled);
    // Opens the popup for another weapon before the answer arrives. The answer must remove A1112
    // and leave both A1113 and its popup alone.
    TapCell("A1113", "recycleButton");
    standIn.tcp.Release(QV_RECYCLE_WEAPON_ACK);
    Step(3);
    EXPECT_FALSE(FindCell("A1112"));
    EXPECT_TRUE(FindCell("A1113"));
    EXPECT_TRUE(IsOpen("InventoryDestoryPopup"));
    EXPECT_EQ(MyAccount().qv_ware[0].iware[0], 0);
    EXPECT_EQ(TextOf("mainSlot/label"), "EQUIP YOUR WEAPON");
    Shot("inventory-recycled");
}

// An answer carries a result but no serial number, so the client has to match answers to requests
// in the order in which they were sent.
TEST_F(Belongings, EverySaleRequestHasAnAnswerOfItsOwn) {
    Give("A1111");
    const int second = Give("A1115");
    EnterInventory();
    // The player asks again after the waiting popup gave up, and the server answers both requests, one at a time.
    standIn.tcp.Ignore(QV_SELLITEM_REQ);
    TapCell("A1111", "sellButton");
    Tap("InventorySellPopup/okButton");
    Run(10.5f);
    Dismiss();
    // This makes a second request for the same rifle, so two answers are now due.
    Tap("InventorySellPopup/okButton");
    standIn.tcp.Push(QV_SELLITEM_ACK, I8(1));
    Step(3);
    EXPECT_TRUE(ShowsMessage(1423, 1424));
    Dismiss();
    EXPECT_FALSE(FindCell("A1111"));

    TapCell("A1115", "sellButton");
    Tap("InventorySellPopup/okButton");
    // Two requests are open here: the repeated one for A1111 and the new one for A1115. The
    // refusal goes to the older, whose rifle is already sold, and so nothing is shown.
    standIn.tcp.Push(QV_SELLITEM_ACK, I8(-3));
    Step(3);
    EXPECT_FALSE(IsOpen("TextUI")) << "the refusal answers the repeated request, not the new sale";
    standIn.tcp.Push(QV_SELLITEM_ACK, I8(1));
    Step(3);
    EXPECT_TRUE(ShowsMessage(1423, 1424));
    EXPECT_FALSE(FindCell("A1115"));
    EXPECT_FALSE(MyAccount().qv_item.contains(second));
}

TEST_F(Belongings, AStackIsUsedOneByOneAndAColourIsKeptOnlyWhenAccepted) {
    robin().webItems = {{1040, 15000, 3}, {1031, 15000, 1}};
    EnterInventory();
    Tap("characterSide");
    Tap("itemButton");
    TapCell("1040", "UseButton");
    // Held, the plus button steps after 0.3 s and again a second later, up to the stack.
    Window::SendMouseMove(Shown("plusButton").GetComponent<Rect>()->screenArea().center());
    driver.SetKey(Key::MouseLeft, true);
    // The checks fall at 0.2, 0.35, 1.35 and 2.35 seconds after the press. The last one finds the
    // count held at 3, the size of the stack.
    for (const auto& [seconds, count] : {std::pair{0.2f, "1"}, {0.15f, "2"}, {1.f, "3"}, {1.f, "3"}}) {
        Run(seconds);
        EXPECT_EQ(TextOf("CountText"), count) << seconds;
    }
    driver.SetKey(Key::MouseLeft, false);
    // Goes down from 3 to 2, so two are used and one is left.
    Tap("minusButton");
    Shot("inventory-use");
    Tap("useButton");
    Run(0.3f);
    EXPECT_TRUE(ShowsMessage(1432, 1433));
    // Each item used has a request of its own, with no count in it. The first two bytes are
    // 0x0410, which is 1040, with the low byte first.
    EXPECT_THAT(standIn.tcp.Bodies(QV_SETITEMATTRIBUTE_REQ), ElementsAre(Hex("1004 3100"), Hex("1004 3100")));
    EXPECT_EQ(PartOf("1040", "ItemCount").GetComponent<Text>()->text(), "X 1");
    Dismiss();

    // A stored code that names no box selects the first.
    MyAccount().color_codename = "12";
    TapCell("1031", "UseButton");
    EXPECT_TRUE(Shown<Button>("color0").selected());
    Tap("color3");
    EXPECT_NE(Shown<Button>("color3").object().Find("SelectColor"), nullptr);
    Shot("inventory-colour");
    // A result of 0 is a refusal, so the colour must stay as it was. The override holds for one
    // answer, and the second attempt goes through.
    standIn.tcp.Override(QV_SETITEMATTRIBUTE_ACK, I8(0));
    Tap("Popup_ColorCodeName/okButton");
    Step(3);
    EXPECT_TRUE(ShowsMessage(1432, 1434));
    EXPECT_NE(MyAccount().color_codename, "3");
    Dismiss();
    Tap("Popup_ColorCodeName/okButton");
    Step(3);
    EXPECT_EQ(MyAccount().color_codename, "3");
    EXPECT_EQ(MyAccount().qv_webitem.Find(1040)->item_count, 1);
}

TEST_F(Belongings, ALateColourAnswerStillColoursTheNickname) {
    robin().webItems = {{1031, 15000, 1}};
    EnterInventory();
    Tap("characterSide");
    Tap("itemButton");
    TapCell("1031", "UseButton");
    Tap("color3");
    standIn.tcp.Withhold(QV_SETITEMATTRIBUTE_ACK);
    Tap("Popup_ColorCodeName/okButton");
    Run(10.5f);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Dismiss();
    Tap("Popup_ColorCodeName/cancelButton");
    // The popup has given up and been cancelled, so the colour must come from the request and not
    // from an open screen.
    standIn.tcp.Release(QV_SETITEMATTRIBUTE_ACK);
    Step(3);
    EXPECT_EQ(MyAccount().color_codename, "3");
    EXPECT_THAT(TextsIn("TextUI"), Contains(TLanguageManager::GetText(TextId{2602})));
}

TEST_F(Belongings, ALateUseLowersOnlyTheItemThatWasUsed) {
    robin().webItems = {{1040, 15000, 1}, {4136, 15000, 2}};
    EnterInventory();
    Tap("characterSide");
    Tap("itemButton");
    standIn.tcp.Withhold(QV_SETITEMATTRIBUTE_ACK);
    // With a single item there is no question of how many: the tap sends the request at once.
    TapCell("1040", "UseButton");
    Run(10.5f);
    Dismiss();
    // The voucher runs out meanwhile, and the rebuilt list gives its cell to the coupons.
    standIn.tcp.Push(QV_EXPIRATIONOFTERM_ITEMCODE_NOTICE, Hex("0100 10040000"));
    Step(2);
    // Rebuilds the list without the voucher before its late answer is let through. An answer
    // applied to the old cell would lower the coupons from 2 to 1.
    Tap("itemButton");
    WaitUntilClosed("Popup_LoadingUI");
    standIn.tcp.Release(QV_SETITEMATTRIBUTE_ACK);
    Step(3);
    EXPECT_TRUE(ShowsMessage(1432, 1433));
    EXPECT_EQ(MyAccount().qv_webitem.Find(4136)->item_count, 2);
    EXPECT_EQ(PartOf("4136", "ItemCount").GetComponent<Text>()->text(), "X 2");
}

TEST_F(Belongings, TheNicknameItemRenamesThePlayerAndIsUsedUp) {
    robin().webItems = {{1029, 15000, 1}};
    EnterInventory();
    Tap("characterSide");
    Tap("repurchaseButton");
    Tap("Popup_RepurchaseButton/closeButton");
    Tap("itemButton");
    TapCell("1029", "UseButton");
    Type("inputfield", "Falcon");
    Tap("checkButton");
    // The name has to be checked and the answer received before the create button is pressed.
    Step(3);
    Tap("createButton");
    Step(4);
    EXPECT_EQ(MyAccount().nick, "Falcon");
    EXPECT_EQ(robin().nickname, "Falcon");
    // The item was the only one in the list, so using it up leaves the empty list with its way to
    // the shop.
    EXPECT_TRUE(IsShown("goToShopButton"));
}

TEST_F(Belongings, ASingleRepairCostsSpAndANegativeSerialIsARefusal) {
    Give("A1111", 15000, 5000);
    EnterInventory();
    TapCell("A1111", "repairButton");
    EXPECT_EQ(TextOf("CostText"), "250 SP");
    // The first byte alone would mean success, but the serial number after it is -9. The popup
    // stays open, and the real repair follows from it.
    standIn.tcp.Push(QV_REPAIRITEM_ACK, Hex("01 f7ffffff"));
    Step(2);
    EXPECT_TRUE(ShowsMessage(1413, 1419));
    Dismiss();
    Tap("InventoryRepairPopup/okButton");
    Step(3);
    EXPECT_TRUE(ShowsMessage(1413, 1418));
    // The refusal cost nothing: only 250 has gone from the 50,000.
    EXPECT_EQ(MyAccount().salary, 49750);
}

TEST_F(Belongings, ASniperRoomRefusesAssaultRifles) {
    Give("A1111");
    Give("A1120");
    EnterLobby();
    // The flag has to be set before the screen opens, since the marks on the slots are checked
    // straight after that.
    InventoryUI::inSniperMode = true;
    Open();
    EXPECT_TRUE(IsShown("mainSlot/dontUse"));
    EXPECT_TRUE(IsShown("secondarySlot/lock"));
    TapCell("A1111");
    EXPECT_TRUE(ShowsMessage(18, 3323));
    Dismiss();
    // A1120 is allowed here, and putting it in the main slot takes the mark away.
    TapCell("A1120");
    EXPECT_FALSE(IsShown("mainSlot/dontUse"));
}

TEST_F(Belongings, AnItemCanBeViewedAndAnEmptyListLeadsToTheShopAndBack) {
    EnterInventory();
    TapCell("A1110", "ViewButton");
    EXPECT_THAT(TextsIn("Popup_Info"), Contains("M4A1"));
    Press(Key::Escape);
    WaitUntilClosed("Popup_Info");
    // The account owns nothing of this kind, so the tab shows the button to the shop.
    Tap("weaponTab2");
    Tap("goToShopButton");
    Wait("LobbyShopUI");
    Run(0.5f);
    EXPECT_FALSE(IsShown("InventoryUI/WeaponTab"));
    Leave();
    EXPECT_TRUE(IsShown("goToShopButton"));
}

TEST_F(Belongings, ALongListIsBuiltOverManyFramesWithWornWeaponsFirst) {
    for (int i = 0; i < 500; ++i)
        Give("A1111");
    EnterInventory();
    // The 500 rifles join six weapons that the account already has. Those six come first, so the
    // first rifle given is at index 6.
    ASSERT_EQ(Cells().size(), 506u);
    EXPECT_EQ(Cells()[0]->itemCode, "A1110");
    EXPECT_EQ(Cells()[6]->itemCode, "A1111");
    Tap("weaponTab1");
    // Right after the tap only part of the list exists, and the loading popup covers it until the
    // rest is built.
    EXPECT_LT(Cells().size(), 100u);
    EXPECT_TRUE(IsOpen("Popup_LoadingUI"));
    WaitUntilClosed("Popup_LoadingUI");
    Tap("weaponTab2");
    EXPECT_TRUE(IsShown("goToShopButton"));
}

TEST_F(Belongings, ANewEmblemIsAnnouncedOnceAndCanBeChosen) {
    EnterLobby();
    Open("emblemButton", "EmbleUI");
    SendToGameServer(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ);
    Wait("Popup_Emblem_TItle_RewardUI");
    Shot("emblem-reward");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    // The same request again: the emblem is owned by now, so no second popup may appear.
    SendToGameServer(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ);
    Step(3);
    EXPECT_FALSE(IsOpen("Popup_Emblem_TItle_RewardUI"));

    // It is unlocked where it stands; only a new title moves what is owned to the front.
    const Emblem_RecycleScrollView& list = *Shown("EmblemView").GetComponent<Emblem_RecycleScrollView>();
    EXPECT_NE(list.rowSets()[0].ItemSet[2]->GetComponent<Item_Emblem>()->itemCode, 332);
    ScrollView& view = *Shown("EmblemView").GetComponent<ScrollView>();
    // The list reuses a few cells for many entries, so emblem 332 has a cell only while it is
    // scrolled near. Inactive cells are skipped because they may still carry an old code.
    const auto graduateCell = [&]() -> Item_Emblem* {
        for (Item_Emblem* cell : Shown("EmblemView").GetComponentsInChildren<Item_Emblem>()) {
            if (cell->itemCode == 332 && cell->object().active())
                return cell;
        }
        return nullptr;
    };
    // Scrolls 100 at a time with a frame after each step, so that the cells are refilled before
    // the next search.
    for (float offset = 0; !graduateCell() && offset < view.maxOffset(); offset += 100) {
        view.SetOffset(offset);
        Step();
    }
    ASSERT_NE(graduateCell(), nullptr);
    view.Reveal(graduateCell()->rect());
    Step();
    // Looked up again after the scroll, because moving the list can hand the entry to another
    // cell.
    Item_Emblem& graduate = *graduateCell();
    EXPECT_TRUE(graduate.isHas);
    Tap(graduate.object());
    EXPECT_EQ(TextOf("nameText"), "GRADUATE");
    Tap("nameBox");
    Shot("emblems");
    Tap("titleTab");
    Shot("titles");
    Leave();
    // 0x14c is 332, with the low byte first.
    EXPECT_EQ(standIn.tcp.Last(QV_SAVE_MAINEMBLEM_NOTICE).body(), Hex("4c010000 00000000"));
    EXPECT_EQ(Shown<Image>("Lobby_MainUI/Emblem").sprite(), Badges::PictureOf(EmblemType::Emblem, 332));
}

} // namespace
} // namespace corvane
