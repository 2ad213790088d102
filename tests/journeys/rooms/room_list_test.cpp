#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/texts/language_manager.h"
#include "support/bytes.h"
#include "support/room_journey.h"

namespace corvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum EGameModeType;

// What the caller does not give is the same for each room: Tiger as captain and 3 of 16 players.
// Tests that need a full or a private room change the record afterwards.
Room_Info Listed(std::uint16_t id, EGameModeType mode, RoomStatus status, bool intrude, std::string name = "Room") {
    return {.room_id = id,
            .game_type = static_cast<std::uint8_t>(mode),
            .room_name = std::move(name),
            .captain = "Tiger",
            .currentuser_count = 3,
            .maxuser_count = 16,
            .room_status = static_cast<std::uint8_t>(status),
            .room_intrude = intrude};
}

class RoomList : public RoomJourney {
protected:
    void ShowRooms(const std::vector<Room_Info>& rooms) {
        OpenRoomList();
        // Pushed after the list has opened, so that it replaces what the server sent for the
        // opening.
        standIn.tcp.Push(203, Counted<std::uint16_t>(rooms));
        Exchange();
    }

    static std::vector<std::string> RowTexts(std::uint16_t id) {
        std::vector<std::string> texts;
        for (const Text* text : RowOf(id).GetComponentsInChildren<Text>())
            texts.push_back(text->text());
        return texts;
    }

    // Brings the invitation up and goes no further: the tap on the go button is left to the
    // caller, who may change the room in between.
    void AcceptInvitationFrom(Puppet& captain) {
        captain.Send(332, standIn.clientPlayer().id, std::string("Come"));
        Wait("Popup_InviteMessageUI");
    }
};

TEST_F(RoomList, FollowsAnotherPlayersRoomFromItsCreationToItsEnd) {
    OpenRoomList();
    Shot("list-empty");
    Puppet tiger(standIn, "Tiger"), owl(standIn, "Owl");
    const std::uint16_t id = CreateRoom(tiger);
    Exchange();
    EXPECT_THAT(RowTexts(id),
                ElementsAre("1 - 1", "Deathmatch", "Friendly match", "Tiger", "1 / 16", "Waiting", "Open"));

    // The later notices must not bring back what the earlier ones changed.
    tiger.Send(1308, U8(MODETYPE_SNIPER));
    tiger.Send(1314, false);
    EnterRoom(owl, id);
    // Tiger's leaving makes Owl the captain, and "1 / 16" then counts Owl alone.
    tiger.Disconnect();
    Exchange();
    EXPECT_THAT(RowTexts(id), ElementsAre("1 - 1", "Sniper", "Friendly match", "Owl", "1 / 16", "Waiting", "Closed"));
    TLanguageManager::ChangeLanguage(TLanguageManager::Language::Korean);
    EXPECT_THAT(RowTexts(id), Not(Contains("Sniper")));
    // Rows are translated where they stand. English is set back here, as the language belongs to
    // the program and not to this list.
    TLanguageManager::ChangeLanguage(TLanguageManager::Language::English);
    EXPECT_THAT(RowTexts(id), Contains("Sniper"));

    owl.Disconnect();
    Exchange();
    EXPECT_THAT(ListedRooms(), IsEmpty());
}

TEST_F(RoomList, ANewListReplacesTheOldAndNeverShowsPracticeRooms) {
    ShowRooms({Listed(1, MODETYPE_SINGLE, RoomStatus::Waiting, true), Listed(2, MODETYPE_TEAM, {}, true)});
    // Room 2 comes twice and the later entry wins, hence "Event". Room 1 goes with the old list
    // and the training room is left out, so 2 stands alone.
    ShowRooms({Listed(2, MODETYPE_TEAM, {}, true), Listed(2, MODETYPE_EVENT, {}, true),
               Listed(3, MODETYPE_TRAINING, {}, false, "Tutorial_Rractice_GameRoom")});
    EXPECT_THAT(ListedRooms(), ElementsAre(2));
    EXPECT_THAT(RowTexts(2), Contains("Event"));
}

TEST_F(RoomList, FiltersAndSortButtonsReorderAndHideNothing) {
    Room_Info locked =
        Listed(5, MODETYPE_SNIPER, RoomStatus::Waiting, false, "One shot and one kill and no complaints");
    locked.room_private = locked.autoFire = true;
    ShowRooms({Listed(1, MODETYPE_SINGLE, RoomStatus::Playing, false, "Veterans only"),
               Listed(2, MODETYPE_TEAM, RoomStatus::Waiting, false, "Rookies welcome"),
               Listed(3, MODETYPE_TEAMSLAYER, RoomStatus::Waiting, true, "Up for a match?"),
               Listed(4, MODETYPE_TEAM, RoomStatus::Playing, true, "Good game and fair play"), locked});
    Tap(RowOf(3));
    Shot("list");

    Tap("filterButton");
    Tap("filterGameModeBtn/choice2");
    Tap("filterIntrusionBtn/choice1");
    Shot("list-filter");
    // The filter's choices take effect with the apply button. Then room 4 leads, matching both
    // mode and entry, followed by 2 by mode and 3 by entry; 1 and 5 match neither and stay at the
    // end.
    EXPECT_THAT(ListedRooms(), ElementsAre(1, 2, 3, 4, 5));
    Tap("applyFilterButton");
    EXPECT_THAT(ListedRooms(), ElementsAre(4, 2, 3, 1, 5));

    Tap("stateSortButton");
    // Waiting rooms 5, 3 and 2 come before the playing 1 and 4, each group turned round from its
    // order under the filter. The notice below, which puts room 5 (low byte first) in state 2,
    // brings the filter's order back.
    EXPECT_THAT(ListedRooms(), ElementsAre(5, 3, 2, 1, 4));
    standIn.tcp.Push(407, Hex("0500 02"));
    Exchange();
    EXPECT_THAT(ListedRooms(), ElementsAre(4, 2, 3, 1, 5));
}

TEST_F(RoomList, OnlyAQuickSecondTapOnAnUncoveredRowAsksToEnter) {
    // The first four are covered for different reasons: 1 is full, 2 is loading, 3 is playing and
    // closed, 4 is a training battle. Room 5 is playing too, but open.
    Room_Info full = Listed(1, MODETYPE_SINGLE, RoomStatus::Waiting, true);
    full.currentuser_count = 16;
    ShowRooms({full, Listed(2, MODETYPE_SINGLE, RoomStatus::Loading, true),
               Listed(3, MODETYPE_SINGLE, RoomStatus::Playing, false),
               Listed(4, MODETYPE_TRAINING, RoomStatus::Playing, true),
               Listed(5, MODETYPE_SINGLE, RoomStatus::Playing, true)});
    for (const std::uint16_t covered : {1, 2, 3, 4})
        DoubleTapRoom(covered);
    // The taps on covered rows have chosen nothing, so the button finds no room to enter.
    Tap("enterRoomButton");
    EXPECT_TRUE(ShowsMessage(18, 1958));
    DismissMessage();

    Tap(RowOf(5));
    Run(1.6f);
    DoubleTapRoom(5);
    EXPECT_EQ(standIn.tcp.Count(214), 0u) << "the late tap only ends the pair, and the next begins another";
    Tap(RowOf(5));
    Exchange();
    EXPECT_EQ(standIn.tcp.Last(214).body(), Hex("00000000 00 0500"));
}

TEST_F(RoomList, ARefusedEntryIsExplainedAndForgetsTheRoom) {
    ShowRooms({Listed(1, MODETYPE_SINGLE, RoomStatus::Waiting, true), Listed(2, MODETYPE_SINGLE, {}, false)});
    // Result 4 has two texts, 1985 for the waiting room 1 and 1959 for the closed room 2. A text
    // of 0 means that the refusal shows no box at all.
    const struct {
        std::uint16_t room;
        int result;
        int text;
    } cases[] = {{1, 1, 2026}, {1, 2, 2027}, {1, 4, 1985},  {2, 4, 1959},
                 {1, 5, 2031}, {1, 6, 2030}, {1, 11, 2029}, {1, 8, 0}};
    for (const auto& [room, result, text] : cases) {
        SCOPED_TRACE(result);
        standIn.tcp.Override(215, I32(0), U8(result), I32(0));
        DoubleTapRoom(room);
        EXPECT_EQ(MyRoom().room_id, 0);
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        if (text != 0) {
            EXPECT_TRUE(ShowsMessage(18, text));
            DismissMessage();
        }
        EXPECT_FALSE(IsOpen("TextUI"));
    }
}

TEST_F(RoomList, APrivateRoomAdmitsOnlyItsPasswordHoweverLongTheTypingTakes) {
    Puppet tiger(standIn, "Tiger");
    const std::uint16_t id = CreateRoom(tiger, {.password = "secret"});
    OpenRoomList();
    DoubleTapRoom(id);
    Tap("Popup_RoomPasswordUI/okButton");
    EXPECT_TRUE(ShowsMessage(1953, 1975));
    DismissMessage();
    Type("password", "guess");
    Shot("password");
    Tap("Popup_RoomPasswordUI/okButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2028));
    DismissMessage();

    // The refusal leaves the room chosen, so the button asks for its password again, with the
    // field empty.
    Tap("enterRoomButton");
    EXPECT_EQ(TextOf("password"), "");
    // 15 s at 0.25 s a frame take 60 frames. Waiting for the player to type is not waiting for the
    // server, so no time-out box may come.
    frameLength = 0.25f;
    Run(15);
    EXPECT_FALSE(IsOpen("TextUI"));
    Type("password", "secret");
    Tap("Popup_RoomPasswordUI/okButton");
    Wait(kRoomScreen);
}

TEST_F(RoomList, AnInvitationIsJudgedByItsOwnRoomAndDroppedWhenRefused) {
    Puppet tiger(standIn, "Tiger");
    const std::uint16_t id = CreateRoom(tiger, {.password = "secret"});
    OpenRoomList();
    // Robin goes on the room's list of kicked accounts directly, so the invitation arrives but the
    // entry is refused.
    RoomOf(tiger).kickedAccounts.insert(robin().usn);
    AcceptInvitationFrom(tiger);
    Tap("goButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2029));
    DismissMessage();

    Tap("exitBtn");
    WaitUntilClosed(kRoomList);
    WaitUntilClosed("Popup_LoadingUI");
    OpenRoomList();
    // Opening the list again must not try the refused invitation once more: the count stays at the
    // one request from before.
    EXPECT_EQ(standIn.tcp.Count(214), 1u);

    // The room changes between the tap on the invitation and the list that follows it.
    RoomOf(tiger).kickedAccounts.clear();
    AcceptInvitationFrom(tiger);
    // The invitation went out while the room had another size. The client has to take 8 from the
    // newer list.
    RoomOf(tiger).capacity = 8;
    Tap("goButton");
    Wait(kRoomScreen);
    EXPECT_EQ(MyRoom().room_id, id);
    EXPECT_EQ(MyRoom().max_user_count, 8);
}

TEST_F(RoomList, InvitationsCanBeDeclinedAltogether) {
    Puppet tiger(standIn, "Tiger");
    CreateRoom(tiger);
    OpenRoomList();
    Tap("rejectToggle");
    tiger.Send(332, standIn.clientPlayer().id, std::string("Come"));
    Exchange();
    EXPECT_FALSE(IsOpen("Popup_InviteMessageUI"));
    Tap("rejectToggle");
    AcceptInvitationFrom(tiger);
}

TEST_F(RoomList, TheFormChecksItsTextsAndSendsWhatWasChosen) {
    OpenRoomList();
    Tap("createRoomButton");
    Shot("create");
    Shown<InputField>("room_name").SetText("");
    // A refusal leaves the form open with its entries, so the name and then the password can be
    // filled in and the button tapped again.
    Tap("createButton");
    EXPECT_TRUE(ShowsMessage(1961, 1962));
    DismissMessage();
    Type("room_name", "Hi");
    Tap("PrivateBtn");
    Tap("createButton");
    EXPECT_TRUE(ShowsMessage(1961, 1975));
    DismissMessage();

    Type("room_Password", "pw");
    for (const char* choice : {"mode2", "size8", "autoFireToggle", "intrude_Toggle", "teamSwapToggle"})
        Tap(choice);
    Shot("create-private");
    standIn.tcp.Override(213, Hex("02 0000"));
    Tap("createButton");
    Exchange();
    EXPECT_EQ(standIn.tcp.Last(212).body(), Hex("09 'Hi' 00 08 01 01 01 'pw' 00 00 01 00 00 01"));
    EXPECT_TRUE(ShowsMessage(1961, 3207));
    DismissMessage();

    // Closing the form drops its choices: the next one sends mode 00 after 09, size hex 10 (16)
    // after 08, and an empty password after 'pw'.
    Tap("Popup_CreateRoomUI/closeButton");
    Tap("createRoomButton");
    Type("room_name", "Hi");
    Tap("createButton");
    Wait(kRoomScreen);
    EXPECT_EQ(standIn.tcp.Last(212).body(), Hex("00 'Hi' 00 10 00 01 00 00 00 01 00 01 00"));
    EXPECT_FALSE(IsOpen("Popup_CreateRoomUI"));
}

TEST_F(RoomList, AClanChannelsFormMakesClanRooms) {
    OpenRoomList();
    MyAccount().my_channel_type = CHANNEL_TYPE::CT_CLAN_CHANNEL;
    Tap("createRoomButton");
    Type("room_name", "Hi");
    for (const char* choice : {"clanSize8", "intrude_Toggle", "autoFireToggle"})
        Tap(choice);
    Shot("create-clan");
    Tap("createButton");
    Wait(kRoomScreen);
    EXPECT_EQ(standIn.tcp.Last(212).body(), Hex("02 'Hi' 00 08 00 01 00 00 00 01 00 00 00"));
}

TEST_F(RoomList, ARefusedPracticeRoomDoesNotMakeTheNextRoomOne) {
    OpenRoomList();
    standIn.tcp.Override(213, Hex("00 0000"));
    Tap("practiceButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(1920, 1961));
    DismissMessage();
    // The refused try must leave no mark, or this ordinary room would open with the practice
    // controls.
    HostRoom();
    EXPECT_FALSE(IsShown("PracticeModeObj"));
}

} // namespace
} // namespace corvane
