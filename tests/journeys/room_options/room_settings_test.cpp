/*
 * Checks the room's options from both sides: what the captain chooses has to reach the guest, and
 * what the server reports has to show on the screen without being sent back. The client Robin is
 * captain or guest as the test needs, and Tiger is a puppet on the same server. Choices go through
 * dropdowns, toggles and the map popup, and are compared with the commands sent or received. The
 * mode decides much of the rest, such as which maps are blocked and which controls are shown.
 */
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "support/bytes.h"
#include "support/room_journey.h"

#include <fmt/format.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EGameModeType;

class RoomSettings : public RoomJourney {
protected:
    // The list has to be open before an entry can be tapped. Entries are named by number and text,
    // in the form "Item 1: 7 rounds".
    void Choose(std::string_view dropdown, int item) {
        Tap(dropdown);
        Tap(fmt::format("Item {}: {}", item, Shown<Dropdown>(dropdown).optionText(item)));
        Exchange();
    }

    static std::string Choice(std::string_view dropdown) { return TextOf(fmt::format("{}/Label", dropdown)); }

    /// Without scrolling it into view first.
    void TapMap(int slot) {
        driver.Tap(Shown<Rect>(fmt::format("slot/map{}", slot)).screenArea().center());
        Step();
    }

    static std::vector<int> BlockedMaps() {
        std::vector<int> slots;
        for (int slot = 0; slot < 11; ++slot) {
            if (!Shown<Button>(fmt::format("slot/map{}", slot)).isOperable())
                slots.push_back(slot);
        }
        return slots;
    }

    /// By where the strip stands, once it has come to rest.
    int MapPage() {
        Run(1);
        const float left = Shown<Rect>("previousButton").screenArea().center().x;
        // Pages hold three maps each and so begin with maps 0, 3, 6 and 9. On page 2, maps 0 and 3
        // lie left of the arrow and map 6 does not, which gives 2. On the last page map 9 is still
        // right of it, so the count ends at 3.
        int page = 0;
        while (Shown<Rect>(fmt::format("slot/map{}", 3 * page)).screenArea().center().x < left)
            ++page;
        return page;
    }

    /// One finger across the strip, by way of these distances from where it comes down.
    void Swipe(std::initializer_list<float> stops) {
        const Vec2 start = Shown<Rect>("pager").screenArea().center();
        driver.SetTouch(0, TouchPhase::Began, start);
        // Each stop counts from the start, not from the stop before: {100, 500, 400} goes out to
        // 500, comes back by 100 and lifts at 400.
        Vec2 finger = start;
        for (const float stop : stops)
            driver.SetTouch(0, TouchPhase::Moved, finger = start + Vec2{stop, 0});
        driver.SetTouch(0, TouchPhase::Ended, finger);
    }

    Puppet tiger{standIn, "Tiger"};
};

TEST_F(RoomSettings, TheCaptainsChoicesReachTheGuest) {
    HostRoom();
    EnterRoom(tiger, serverRoom().id);
    Exchange();
    Shot("captain");
    Choose("normalModeObj", 1);
    Tap("conditionBox");
    Shot("captain-dropdown");
    TapText("7 rounds");
    Choose("modeOptionBox", 0);
    Tap("autoFireOption/on");
    Tap("intrudeOption/off");
    Tap("Map_BG");
    EXPECT_THAT(BlockedMaps(), ElementsAre(5, 6, 9, 10));
    TapMap(1);
    Shot("maps");
    Tap("Popup_SelectMapUI/okButton");
    Exchange();

    EXPECT_EQ(tiger.Expect(1309).body(), Hex("01"));
    // Several of these may have come, and the last one holds: 7 rounds, and for 502 hex 12, which
    // is 18, the map tapped in slot 1.
    EXPECT_EQ(tiger.TakeAll(1311).back().body(), Hex("07"));
    EXPECT_EQ(tiger.TakeAll(502).back().body(), Hex("12"));
    EXPECT_EQ(tiger.Expect(1319).body(), Hex("01"));
    EXPECT_EQ(tiger.Expect(1305).body(), Hex("01"));
    EXPECT_EQ(tiger.Expect(1315).body(), Hex("00"));
    EXPECT_FALSE(IsOpen("Popup_SelectMapUI"));
    EXPECT_EQ(TextOf("missionText"), "");
}

TEST_F(RoomSettings, AGuestSeesTheCaptainsChoicesAndCanChangeNone) {
    JoinRoom(CreateRoom(tiger, {.capacity = 8}));
    const std::string firstMap = TextOf("mapNameText");
    tiger.Send(1308, U8(MODETYPE_TEAM));
    tiger.Send(1310, U8(7));
    tiger.Send(316, U8(18));
    tiger.Send(1318, true);
    tiger.Send(1304, true);
    Exchange();
    Shot("guest");
    EXPECT_EQ(Shown<Dropdown>("normalModeObj").value(), 1);
    EXPECT_EQ(Choice("conditionBox"), "7 rounds");
    EXPECT_EQ(Choice("modeOptionBox"), "Swap sides");
    EXPECT_NE(TextOf("mapNameText"), firstMap);
    EXPECT_EQ(std::tie(MyRoom().map, MyRoom().autoFire), std::tuple(18, true));
    EXPECT_TRUE(IsShown("teamBG"));

    // Cleared first, so that a command in the log can come only from the guest's taps.
    standIn.tcp.ClearLog();
    for (const char* control :
         {"normalModeObj", "conditionBox", "modeOptionBox", "autoFireOption/off", "intrudeOption/off", "Map_BG"}) {
        Tap(control);
        EXPECT_FALSE(IsShown("Dropdown List") || IsOpen("Popup_SelectMapUI")) << control;
    }
    EXPECT_THAT(standIn.tcp.commands(), IsEmpty());
    EXPECT_FALSE(IsShown("kickButton"));
}

TEST_F(RoomSettings, SniperAndEventBringTheirOwnRules) {
    HostRoom();
    standIn.tcp.ClearLog();
    Choose("normalModeObj", 3);
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(1304, 1308, 318, 316));
    EXPECT_FALSE(IsShown("autoFireOption"));
    Tap("startButton");
    EXPECT_TRUE(ShowsMessage(1765, 3322));
    DismissMessage();

    Choose("normalModeObj", 4);
    EXPECT_EQ(TextOf("mapNameText"), "SNIPER VALLEY");
    EXPECT_EQ(Choice("conditionBox"), "100 points");
    // The event fixes its map, so the popup stays shut. Back in the first mode it opens again and
    // blocks nothing.
    Tap("Map_BG");
    EXPECT_FALSE(IsOpen("Popup_SelectMapUI"));
    Shot("captain-event");

    Choose("normalModeObj", 0);
    EXPECT_EQ(MyRoom().map, 4);
    Tap("Map_BG");
    EXPECT_THAT(BlockedMaps(), IsEmpty());
}

TEST_F(RoomSettings, TheMapPopupOffersTheRoomsOwnMapUnlessThatIsBlocked) {
    HostRoom(MODETYPE_TEAM);
    // Pushed as the server's word, with no tap of the captain's behind it: 57 is hex 39, and OK
    // sends just that.
    standIn.tcp.Push(502, U8(57));
    Exchange();
    Tap("Map_BG");
    Tap("Popup_SelectMapUI/okButton");
    EXPECT_EQ(standIn.tcp.Last(316).body(), Hex("39"));

    // Takes in the answer to the captain's 316 first; coming after the 58, it could put the map
    // back to 57.
    Exchange();
    standIn.tcp.Push(502, U8(58));
    Exchange();
    Tap("Map_BG");
    Tap("Popup_SelectMapUI/okButton");
    EXPECT_TRUE(ShowsMessage(18, 2318));
    EXPECT_EQ(standIn.tcp.Count(316), 1u);
}

TEST_F(RoomSettings, ArrowsSwipesAndDashesTurnTheMapPagesTogether) {
    HostRoom(MODETYPE_TEAM);
    Tap("Map_BG");
    // With pages 0 to 3, the fourth press has nowhere to go, and neither has the pull to the left
    // after it.
    for (int press = 0; press < 4; ++press)
        Tap("nextButton");
    EXPECT_EQ(MapPage(), 3);
    Swipe({-100, -400});
    EXPECT_EQ(MapPage(), 3);
    Swipe({100, 400});
    EXPECT_EQ(MapPage(), 2);
    // 290 is too short and 310, further down, is enough, so the limit lies between. A finger that
    // turns back at 500 turns no page either, though it lifts at 400, beyond that limit.
    Swipe({100, 290});
    EXPECT_EQ(MapPage(), 2) << "too short";
    Swipe({100, 500, 400});
    EXPECT_EQ(MapPage(), 2) << "turned back";
    Tap("previousButton");
    EXPECT_EQ(MapPage(), 1);
    Shot("maps-blocked");
    // Page 1 holds maps 3 to 5, of which 5 is blocked in this mode and 4 is not.
    EXPECT_TRUE(IsShown("map5/blockImage") && IsShown("map5/blockText"));
    EXPECT_FALSE(IsShown("map4/blockImage") || IsShown("map4/blockText"));
    Tap("ToggleContent/page0");
    EXPECT_EQ(MapPage(), 0);
    Swipe({-100, -310});
    EXPECT_EQ(MapPage(), 1);
    EXPECT_THAT(TextsIn("MapContent"), ElementsAre("2 / 4"));

    Tap("Popup_SelectMapUI/okButton");
    EXPECT_EQ(standIn.tcp.Last(316).body(), Hex("04")) << "a swipe chooses no map";
}

TEST_F(RoomSettings, AClanCaptainSwapsTheTeamsOnceAndMayLeaveBeforeTheAnswer) {
    OpenRoomList();
    // Set by hand once the list is open; the create form and the room take their clan shape from
    // it.
    MyAccount().my_channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    const auto host = [&] {
        Tap("createRoomButton");
        Tap("createButton");
        Wait(kRoomScreen);
        AwaitStartButton();
    };
    host();
    EnterRoom(tiger, serverRoom().id);
    GetReady(tiger);
    Choose("uiClanModeCondition", 2);
    EXPECT_EQ(serverRoom().condition, 7);
    Shot("captain-clan");
    Tap("teamChangeButton");
    Exchange();
    EXPECT_THAT(ShownMembers(), ElementsAre("Tiger", "Robin"));
    // 2.5 s and then 0.6 make 3.1: for about 3 s after a swap another tap sends nothing and the
    // start is locked.
    Run(2.5f);
    Tap("teamChangeButton");
    EXPECT_EQ(standIn.tcp.Count(30078), 1u);
    EXPECT_FALSE(Shown<Button>("startButton").isOperable());
    Run(0.6f);
    EXPECT_TRUE(Shown<Button>("startButton").isOperable());

    // This swap is sent, as the second 30078, but 301 takes the player out of the room before an
    // answer. The next room must not inherit the wait, so its swap is the third.
    standIn.tcp.Ignore(30078);
    Tap("teamChangeButton");
    standIn.tcp.Push(301);
    Exchange();
    host();
    Tap("teamChangeButton");
    EXPECT_EQ(standIn.tcp.Count(30078), 3u);
}

TEST_F(RoomSettings, AClanCaptainsChoiceOfModeIsSentOnceAndAMembersDropdownOnlyFollows) {
    using enum EGameModeType;
    OpenRoomList();
    MyAccount().my_channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    Tap("createRoomButton");
    Tap("createButton");
    Wait(kRoomScreen);
    AwaitStartButton();
    Choose("uiClanGameType", 2);
    EXPECT_EQ(serverRoom().mode, MODETYPE_CLAN_LADDER);
    EXPECT_EQ(standIn.tcp.Count(1308), 1u);
    LeaveRoom();

    JoinRoom(CreateRoom(tiger, {.mode = MODETYPE_CLAN}));
    tiger.Send(1308, U8(MODETYPE_CLAN_SNIPERX));
    Exchange();
    // The dropdown moves to 1 by the server's word, and that must not be sent on as a choice: the
    // count stays at the one from the first half.
    EXPECT_EQ(Shown<Dropdown>("uiClanGameType").value(), 1);
    EXPECT_EQ(standIn.tcp.Count(1308), 1u);
}

TEST_F(RoomSettings, APracticeRoomInAClanChannelHasNoClanControls) {
    OpenRoomList();
    MyAccount().my_channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    // The channel is a clan channel, but a practice room brings its own controls and none of the
    // clan's.
    Tap("practiceButton");
    Wait(kRoomScreen);
    EXPECT_TRUE(IsShown("PracticeModeObj"));
    EXPECT_FALSE(IsShown("uiClanGameType") || IsShown("teamChangeButton"));
}

} // namespace
} // namespace corvane
