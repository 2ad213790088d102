#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

constexpr EGameModeType kTeamDeathmatch{9};

class Social : public BattleJourney {
protected:
    void Exchange() { Step(10); }
    void Say(std::string_view line) {
        Type("chatInput", line);
        Tap("chatSendButton");
        Exchange();
    }
    void Open(std::string_view menuButton, std::string_view screen) {
        Tap("menuButton");
        // The menu needs a second to unfold before its buttons are tapped.
        Run(1);
        Tap(menuButton);
        Wait(screen);
        // The screen is open at this point, but its rows come from the server and need a further
        // exchange.
        Exchange();
    }
    /// Whether a widget is drawn: the template can hide a part of an active row by a rule of its own.
    static bool IsDrawn(std::string_view name) {
        const Object* widget = Driver::FindShown(name);
        // An object can be active and still not be drawn, so the visible property is read as well.
        // A widget that is not found counts as not drawn.
        return widget && widget->GetComponent<Rect>()->property("visible").AsBool();
    }
};

TEST_F(Social, ChannelLinesAppearOnceAndListedWordsAreMasked) {
    EnterLobby();
    Puppet tiger(standIn, "Tiger");
    Tap("defultChattingBox");
    Say("oh ShIt");
    tiger.Send(QV_CHATINCHANNELALL_REQ, U8(0), "<b>hi</b>");
    Exchange();
    Shot("chat");
    // The word is masked whatever its case, one star for each letter, and the other player
    // receives it masked too.
    EXPECT_EQ(tiger.Expect(QV_CHATINCHANNELALL_ACK).body(), BodyOf(U8(0), "Robin", "oh ****"));
    // The exact list also proves that the client's own line is not doubled when the server sends
    // it back. Tags typed by a player stay plain text.
    EXPECT_THAT(TextsIn("channelLines"), ElementsAre("[Channel]\tRobin", "oh ****", "[Channel]\tTiger", "<b>hi</b>"));
}

TEST_F(Social, AnAcceptedRequestListsTheFriendWhoseMarkFollowsALogout) {
    EnterLobby();
    Puppet tiger(standIn, "Tiger");
    tiger.Send(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, "Robin");
    Exchange();
    EXPECT_TRUE(IsShown("topFriendAlarmObj"));
    Open("menuPanel/friendButton", "LobbyFriendsUI");
    Tap("tab3");
    Exchange();
    // A request tells nothing of whether its sender is on line, so its row shows neither state.
    EXPECT_TRUE(IsShown("acceptButton"));
    EXPECT_FALSE(IsShown("LogOff") || IsDrawn("onlineMark"));
    Tap("acceptButton");
    Tap("tab1");
    Exchange();
    Shot("friends");
    EXPECT_TRUE(tiger.Has(QV_MESSENGER_EX_ADDFRIEND_NOTICE));
    EXPECT_EQ(TextOf("Uname"), "Tiger");
    EXPECT_FALSE(IsShown("LogOff"));
    EXPECT_TRUE(IsDrawn("onlineMark"));
    // Nothing is tapped after this, so the open list has to follow the logout by itself.
    tiger.Disconnect();
    Exchange();
    EXPECT_TRUE(IsShown("LogOff"));
}

TEST_F(Social, AFriendIsWhisperedToFromTheListAndRemovedAfterAQuestion) {
    EnterLobby();
    Puppet tiger(standIn, "Tiger");
    tiger.Send(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, "Robin");
    Open("menuPanel/friendButton", "LobbyFriendsUI");
    Tap("tab3");
    Exchange();
    Shot("requests");
    EXPECT_TRUE(IsShown("QVUgridBtnDelete")) << "a request can be removed as a friend can";
    Tap("acceptButton");
    Tap("tab1");
    Exchange();
    Tap("whisperButton");
    // Whispering leaves the friends screen, and the chat input then addresses that friend.
    WaitUntilClosed("LobbyFriendsUI");
    Say("psst");
    EXPECT_EQ(tiger.Expect(QV_MESSENGER_EX_WHISPER_ACK).body(), BodyOf(U8(0), "Robin", "psst"));

    Open("menuPanel/friendButton", "LobbyFriendsUI");
    Tap("deleteButton");
    Shot("remove-friend");
    // The first delete button just asks. The one inside the question has the same name and is
    // therefore tapped by its path.
    Tap("Popup_Friend_Delete/deleteButton");
    Exchange();
    EXPECT_FALSE(IsShown("Uname"));
    EXPECT_TRUE(tiger.Has(QV_MESSENGER_EX_REMOVE_FRIEND_NOTICE));
}

TEST_F(Social, ARoomsLinesReachItsMembersOnly) {
    // Wren is connected but not in the room, which makes her the witness that room lines go no
    // further.
    Puppet tiger(standIn, "Tiger"), outsider(standIn, "Wren");
    OpenRoom({}, {&tiger});
    Exchange();
    Shot("room-with-chat");
    Tap("defultChattingBox");
    Say("ready?");
    tiger.Send(QV_CHATINROOMALL_REQ, U8(1), "yes");
    Exchange();
    EXPECT_THAT(TextsIn("roomLines"), ElementsAre("[Room]\tRobin", "ready?", "[Room]\tTiger", "yes"));
    EXPECT_TRUE(tiger.Has(QV_CHATINROOMALL_ACK));
    EXPECT_FALSE(outsider.Has(QV_CHATINROOMALL_ACK));
}

TEST_F(Social, ARankingRowOpensThatPlayersCard) {
    Puppet tiger(standIn, "Tiger");
    // One win in eight games is 12.5%. The ranking shows it as 12.50, while the card drops the
    // fraction and shows 12.00%.
    tiger.account().mainCharacter()->win = 1;
    tiger.account().mainCharacter()->lose = 7;
    // Puts the helmet on the character, since the card's equipment page lists what is worn.
    tiger.account().mainCharacter()->equip_status[0] = tiger.account().AddItem("B2001").iasn;
    EnterLobby();
    Open("menuPanel/rankButton", "RankingUI");
    Shot("ranking");
    Tap("kdaTab");
    Exchange();
    Shot("ranking-kda");
    Tap("winsTab");
    Exchange();
    Shot("ranking-wins");
    EXPECT_THAT(TextsIn("RankingUI"), testing::Contains("12.50"));
    TapText("Tiger");
    Wait("Popup_UserProfileUI");
    Shot("profile");
    EXPECT_EQ(TextOf("userNickText"), "Tiger");
    EXPECT_EQ(TextOf("summary1"), "12.00%");
    EXPECT_FALSE(IsShown("clan_invite_button"));
    Tap("tabs/Equipment");
    Shot("profile-equipment");
    EXPECT_THAT(TextsIn("equipItemContent"), ElementsAre("COMBAT HELMET"));
    Tap("tabs/Weapon");
    Shot("profile-weapons");
    EXPECT_EQ(TextOf("loadoutA/mainWeaponText"), "M4A1");
    Tap("friend_invite_button");
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2037));
    // The invited player receives this request as the question whether to accept, so it proves
    // that the invitation arrived.
    EXPECT_TRUE(tiger.Has(QV_MESSENGER_EX_ACCEPT_FRIEND_REQ));
}

TEST_F(Social, OnlyTheDeadReadTheLinesOfTheirOwnTeam) {
    Puppet enemy(standIn, "Tiger"), mate(standIn, "Wren");
    StartOnlineBattle({.mode = kTeamDeathmatch}, {&enemy, &mate});
    // Sent while the client's player is alive, so this line must stay out of the list even after
    // the death that follows.
    mate.Send(QV_CHATINROOMALL_REQ, U8(3), "to the living");
    CatchUp();
    Kill(enemy, standIn.clientPlayer().id);
    CatchUp();
    mate.Send(QV_CHATINROOMALL_REQ, U8(3), "to the dead");
    // The client's player is dead by now, but the line belongs to the other team and must still
    // not appear.
    enemy.Send(QV_CHATINROOMALL_REQ, U8(4), "to the others");
    CatchUp();
    Press(Key::T);
    EXPECT_TRUE(Shown<InputField>("chatInput").isFocused());
    Shot("battle-chat");
    EXPECT_THAT(TextsIn("battleLines"), ElementsAre("[Team] Wren", "to the dead"));
}

TEST_F(Social, AWhisperInBattleWaitsInItsSendersListWithBothAlarms) {
    Puppet tiger(standIn, "Tiger");
    StartOnlineBattle({}, {&tiger});
    // The client is in a battle when this arrives, so it has to be kept until the chat of the room
    // can show it.
    tiger.Send(QV_MESSENGER_EX_WHISPER_REQ, U8(0), "Robin", "good game");
    CatchUp();
    server::EndBattle(serverRoom());
    Wait("ResultUI");
    Tap("ResultUI/exitButton");
    HurryUntil([] { return IsOpen("Lobby_EnterRoomUI") && !IsOpen("LoadingUI"); }, 90);
    Run(1);
    Tap("defultChattingBox");
    EXPECT_TRUE(IsShown("whisperTabAlarm"));
    Tap("whisperTab");
    // One alarm sits on the whisper tab and the other marks the sender in the list behind it, so
    // the tab is opened before the second is checked.
    EXPECT_TRUE(IsShown("alamImage"));
    Tap("selectButton");
    Shot("whisper");
    EXPECT_THAT(TextsIn("whisperScrollCenter"), ElementsAre("[Whisper]\tTiger", "good game"));

    // Ending the conversation empties its lines: the next check finds the reply alone. The reply
    // still goes to Tiger without choosing him again.
    Tap("endButton");
    Say("again?");
    EXPECT_THAT(TextsIn("whisperScrollCenter"), ElementsAre("[Whisper]\tRobin", "again?"));
    EXPECT_EQ(tiger.Expect(QV_MESSENGER_EX_WHISPER_ACK).body(), BodyOf(U8(0), "Robin", "again?"));
}

TEST_F(Social, ASearchOpensTheCardOfAKnownPlayerOnly) {
    Puppet tiger(standIn, "Tiger");
    EnterLobby();
    Open("menuPanel/friendButton", "LobbyFriendsUI");
    Type("searchInputField", "Tiger");
    Tap("searchButton");
    Wait("Popup_UserProfileUI");
    EXPECT_EQ(TextOf("userNickText"), "Tiger");
    // The card lies over the friends screen and has to go before the search field is used again.
    Tap("Popup_UserProfileUI/closeButton");
    Type("searchInputField", "Nobody");
    Tap("searchButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2032));
}

} // namespace
} // namespace corvane
