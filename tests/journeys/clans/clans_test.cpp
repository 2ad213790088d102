#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_base.h"
#include "foundation/texts/language_manager.h"
#include "lobby/room/player_slot_data.h"
#include "network/wire/clan_messages.h"
#include "server/features/clans/clans.h"
#include "support/battle_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// Goes first to ShowsMessage, before the id of the body text. The message after an invitation from
// the profile card stands under 18 instead.
constexpr int kClanTitle = 1500;

class Clans : public BattleJourney {
protected:
    // Ten steps give a request time to reach the server and its answer time to come back and be
    // shown. A check made directly after the tap would still see the old state.
    void Exchange() { Step(10); }
    // Expects the lobby to be on screen. The run lets the menu panel come up before its button is
    // tapped, and the closing Exchange brings in what the screen asks for as it opens.
    void OpenClanScreen() {
        Tap("menuButton");
        Run(1);
        Tap("menuPanel/clanButton");
        Wait("LobbyClanUI");
        Exchange();
    }
    // An open message stops taps on the widgets beneath it, so it has to be closed before a test
    // goes on with the clan screen.
    void Dismiss() {
        Tap("TextUI/okButton");
        Exchange();
    }
    // Returns a reference to the server's own record, which callers can hand on to AddToClan. A
    // joinKind of 1 is used where an applicant has to wait for the master; with the default 0 an
    // invited player is admitted at once.
    server::StoredClan& ClanOfPuppet(Puppet& master, std::uint16_t joinKind = 0) {
        return server::FoundClan(standIn.server(), master.account(), "Alpha 1", joinKind);
    }
    // Only a whole text counts, not a part of one, which is why the check for an expulsion spells
    // out its leading space.
    static bool ShowsText(std::string_view name, std::string_view text) {
        return std::ranges::count(TextsIn(name), text) > 0;
    }
    /// The clan name on the room slot of a member.
    static std::string ClanInSlotOf(std::string_view nickname) {
        for (const PlayerSlotData* slot : Shown("Lobby_EnterRoomUI").GetComponentsInChildren<PlayerSlotData>()) {
            const Object& row = slot->object();
            if (row.FindDescendant("nickText")->GetComponent<corvane::Text>()->text() == nickname)
                return row.FindDescendant("clanText")->GetComponent<corvane::Text>()->text();
        }
        // ADD_FAILURE lets the function run on, so something must be returned. An empty string is
        // also what a clanless member's slot gives; without the failure, a missing slot would pass
        // a check that expects "".
        ADD_FAILURE() << "no slot shows " << nickname;
        return {};
    }
    /// A master's walk through every tab and popup of a clan with a rival, members and an applicant.
    void WalkEveryTab() {
        server::StoredClan& clan = server::FoundClan(standIn.server(), robin(), "Alpha 1");
        clan.point = 50;
        clan.wins = 5;
        clan.losses = 2;
        clan.topic = "Train on Fridays";
        // Member1 takes the default grade, GRADE_REGULAR, which leaves room for the promotion to
        // officer further down. Member2 already holds GRADE_STEP.
        server::AddToClan(standIn.server(), clan, standIn.AccountOf("Member1"));
        server::AddToClan(standIn.server(), clan, standIn.AccountOf("Member2"), GradeInClan::GRADE_STEP);
        // The date is year, month and day written as one number: 20261228 appears on the
        // applicants' tab as 2026.12.28.
        clan.applicants.push_back({.usn = standIn.AccountOf("Kite").usn, .date = 20261228});
        // Gives the ranking a second clan, whose row is tapped later to open its introduction.
        server::FoundClan(standIn.server(), standIn.AccountOf("Wren"), "Bravo").point = 80;
        EnterLobby();
        // The language changes before the clan screen opens, so the screen is opened and
        // photographed in the language of this run.
        TLanguageManager::ChangeLanguage(language);
        OpenClanScreen();
        Shot("info-" + suffix);
        Tap("manageJoining");
        Tap("joinKindRight");
        Tap("limitGradeLeft");
        Shot("join-settings-" + suffix);
        Tap("changeBaseInfoButton");
        Exchange();
        EXPECT_TRUE(ShowsMessage(kClanTitle, 1598));
        EXPECT_EQ(standIn.tcp.Last(QV_CLAN_UPDATE_BASE_INFO_REQ).body(), BodyOf(U16(4), U16(1)));
        Dismiss();
        Tap("manageClosing");
        Shot("closing-" + suffix);

        Tap("clanTab2");
        Shot("record-intro-" + suffix);
        // Opening the tab asks the server for nothing. A request sent by the tab would also raise
        // the count after the button from 1 to 2.
        EXPECT_EQ(standIn.tcp.Count(QV_CLAN_FIGHT_RECORD_REQ), 0U);
        Tap("recordButton");
        Exchange();
        Shot("record-" + suffix);
        EXPECT_EQ(standIn.tcp.Count(QV_CLAN_FIGHT_RECORD_REQ), 1U);

        Tap("clanTab3");
        Exchange();
        Shot("ranking-" + suffix);
        EXPECT_EQ(TextOf("rankingClanName"), "Alpha 1");
        // The loading popup must be gone once the ranking is in, as it would otherwise lie over
        // the row tapped next.
        EXPECT_FALSE(IsOpen("Popup_LoadingUI"));
        TapText("Bravo");
        Exchange();
        Wait("Popup_SelectClanInfoUI");
        Shot("introduction-" + suffix);
        // The viewer is master of Alpha 1 and so cannot apply to Bravo; the card leaves the button
        // out.
        EXPECT_FALSE(IsShown("Clan_Join_Req_Button"));
        Tap("Popup_SelectClanInfoUI/closeButton");

        Tap("clanTab4");
        Exchange();
        TapText("Member1");
        Tap("toOfficer");
        Shot("grading-" + suffix);
        Tap("gradeButton");
        Exchange();
        EXPECT_TRUE(ShowsMessage(kClanTitle, 1313));
        // The third number is the new grade. Here 2 makes Member1 an officer; the same request
        // with 4 expels a member, as a later test shows.
        EXPECT_EQ(standIn.tcp.Last(QV_CLAN_CHANGE_MEMBER_GRADE_REQ).body(), BodyOf(U16(1), U16(1), U16(2), "Member1"));
        Dismiss();

        Tap("clanTab5");
        Exchange();
        Shot("applicants-" + suffix);
        EXPECT_TRUE(ShowsText("applyContent", "2026.12.28"));
        // The applicants' tab shows none of the info, record and grading pages.
        EXPECT_FALSE(IsShown("infoPage") || IsShown("recordPage") || IsShown("gradingPage"));
        Tap("Accept_Button");
        Exchange();
        // Read from the server's account, so this proves that the acceptance took effect there and
        // not just on the master's screen.
        EXPECT_EQ(standIn.AccountOf("Kite").clanGrade, GradeInClan::GRADE_REGULAR);
        Shot("accepted-" + suffix);
    }

    // GoogleTest builds a new fixture for each test, so a suffix or language set in one does not
    // reach the next. Both must be set before WalkEveryTab, which reads them for the picture names
    // and the language change.
    std::string suffix = "en";
    TLanguageManager::Language language = TLanguageManager::Language::English;

    static std::string TextNumbered(int id) { return TLanguageManager::GetText(TextId{id}); }
};

TEST_F(Clans, AFounderWithEnoughSpBecomesTheMasterOfTheNewClan) {
    // One SP less than the 20000 that suffices below. The client refuses by itself: no name check
    // is sent.
    robin().sp = 19999;
    EnterLobby();
    OpenClanScreen();
    Shot("join-module");
    Tap("createTab");
    Type("createClanName", "Alpha 1");
    Shot("create-form");
    Tap("createButton");
    Exchange();
    Shot("create-refused");
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1574));
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_OVERLAPNAME_REQ), 0U);
    Dismiss();

    // The client works from its own copy of the balance, received at sign-in, so the server's
    // account and MyAccount are both raised.
    standIn.clientAccount().sp = 20000;
    MyAccount().salary = 20000;
    // SP now suffices, so the refusal can only come from the name, and again no request leaves the
    // client.
    Type("createClanName", "Alpha!");
    Tap("createButton");
    Exchange();
    Shot("create-refused-part");
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_OVERLAPNAME_REQ), 0U);
    Dismiss();
    Type("createClanName", "Alpha 1");
    standIn.tcp.Withhold(QV_CLAN_OVERLAPNAME_ACK);
    Tap("createButton");
    Exchange();
    // What the field holds when the answer comes was never checked.
    Type("createClanName", "Admin!");
    standIn.tcp.Release(QV_CLAN_OVERLAPNAME_ACK);
    Exchange();
    // The request must carry the name that the server checked, Alpha 1, and not the Admin! that
    // stands in the field by now.
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_CREATE_REQ).body(), BodyOf("Alpha 1", U16(0), U16(0)));
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1585));
    Dismiss();
    EXPECT_TRUE(IsShown("hasClanModule"));
    EXPECT_FALSE(IsShown("joinClanModule"));
    EXPECT_TRUE(IsShown("masterTaps"));
    EXPECT_EQ(TextOf("clanName"), "Alpha 1");
    EXPECT_EQ(TextOf("clanMaster"), "Robin");
    Shot("clan-module-master");
}

TEST_F(Clans, AnApplicantWhomTheMasterAcceptsJoinsAndTalksWithTheClan) {
    Puppet tiger(standIn, "Tiger");
    ClanOfPuppet(tiger, 1);
    server::FoundClan(standIn.server(), standIn.AccountOf("Wren"), "Bravo");
    EnterLobby();
    OpenClanScreen();
    EXPECT_TRUE(ShowsText("joinContent", "Bravo"));
    // The search ignores case and accepts part of a name: ALPHA keeps Alpha 1 and drops Bravo,
    // which the list showed before.
    Type("searchClanName", "ALPHA");
    Tap("searchButton");
    Shot("recruit-list");
    EXPECT_TRUE(ShowsText("joinContent", "Alpha 1"));
    EXPECT_FALSE(ShowsText("joinContent", "Bravo"));
    Tap("joinButton");
    Exchange();
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1573));
    // The number after the name tells how the player comes to join: 0 for an application from the
    // list, 1 for an accepted invitation.
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_JOIN_REQ).body(), BodyOf("Alpha 1", U16(0)));
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_INTRODUCE_REQ), 0U) << "the button is not the row";
    Dismiss();
    // An application alone changes nothing for the applicant; the clan module appears only after
    // Tiger accepts below.
    EXPECT_TRUE(IsShown("joinClanModule"));

    tiger.Send(QV_CLAN_JOIN_ACCEPT_REQ, "Robin", U16(0));
    Exchange();
    EXPECT_TRUE(ShowsText("TextUI", "Alpha 1 " + TextNumbered(1591)));
    Dismiss();
    EXPECT_TRUE(IsShown("hasClanModule"));
    EXPECT_EQ(TextOf("clanName"), "Alpha 1");
    EXPECT_FALSE(IsShown("masterTaps"));
    Shot("clan-module-member");

    Tap("exitBtn");
    Run(1);
    Tap("defultChattingBox");
    Tap("clanTab");
    Type("chatInput", "hello clan");
    Tap("chatSendButton");
    Exchange();
    EXPECT_EQ(tiger.Expect(QV_MESSENGER_EX_ALLCHAT_ACK).body(), BodyOf(U8(1), "Robin", "hello clan"));
    // The request holds no nickname. The server adds the sender's, as the packet that Tiger
    // received shows, and the chat then draws two texts for each message, a header with the name
    // and the line itself.
    tiger.Send(QV_MESSENGER_EX_ALLCHAT_REQ, U8(1), "welcome");
    Exchange();
    Shot("clan-chat");
    EXPECT_THAT(TextsIn("clanLines"), ElementsAre("[Clan]\tRobin", "hello clan", "[Clan]\tTiger", "welcome"));
}

TEST_F(Clans, AClanlessRoomMemberInvitedFromTheProfileJoinsAndTheSlotShowsTheClan) {
    Puppet tiger(standIn, "Tiger");
    server::FoundClan(standIn.server(), robin(), "Alpha 1");
    OpenRoom({}, {&tiger});
    Exchange();
    TapText("Tiger");
    Tap("profileButton");
    Wait("Popup_UserProfileUI");
    Exchange();
    standIn.tcp.Withhold(QV_CLAN_CHECK_ACK);
    Tap("clan_invite_button");
    Exchange();
    // The card may be closed before the answer comes, which names the player all the same.
    Tap("Popup_UserProfileUI/closeButton");
    standIn.tcp.Release(QV_CLAN_CHECK_ACK);
    Exchange();
    EXPECT_TRUE(ShowsMessage(18, 2325));
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_INVITE_REQ).body(), BodyOf(tiger.id()));
    const Packet invitation = tiger.Expect(QV_CLAN_INVITE_ACK);
    EXPECT_EQ(PacketReader(invitation.body()).Read<ClanInvitation>().clanName, "Alpha 1");
    Dismiss();

    // Being invited does not yet make Tiger a member. He joins by a request marked 1, and the
    // master need not accept him again.
    EXPECT_EQ(ClanInSlotOf("Tiger"), "");
    tiger.Send(QV_CLAN_JOIN_REQ, "Alpha 1", U16(1));
    Exchange();
    Shot("room-clan-slot");
    EXPECT_EQ(ClanInSlotOf("Tiger"), "Alpha 1");
    EXPECT_EQ(tiger.account().clanGrade, GradeInClan::GRADE_REGULAR);
}

TEST_F(Clans, APromotedMemberIsToldTheGradeAndAnExpelledOneReturnsToTheJoinModule) {
    Puppet tiger(standIn, "Tiger");
    server::AddToClan(standIn.server(), ClanOfPuppet(tiger), robin());
    EnterLobby();
    OpenClanScreen();
    EXPECT_TRUE(IsShown("hasClanModule"));

    tiger.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(2), "Robin");
    Exchange();
    EXPECT_TRUE(ShowsText("TextUI", "Your clan grade is now Officer."));
    Dismiss();

    tiger.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(4), "Robin");
    Exchange();
    Shot("expelled");
    // The message is put together as clan name, space and text, like the one for an admission, but
    // here the name part is empty.
    EXPECT_TRUE(ShowsText("TextUI", " " + TextNumbered(1592)));
    Dismiss();
    EXPECT_TRUE(IsShown("joinClanModule"));
    EXPECT_FALSE(IsShown("hasClanModule"));
}

TEST_F(Clans, ThreePagesOfMembersListEachOnceByGradeWithTheirRatios) {
    server::StoredClan& clan = server::FoundClan(standIn.server(), robin(), "Alpha 1");
    // Members 3, 6 and 9 get the higher grade, so the expected list is the master, then these
    // three, then the other six, by name within a grade.
    for (int i = 1; i <= 9; ++i) {
        const auto grade = i % 3 == 0 ? GradeInClan::GRADE_STEP : GradeInClan::GRADE_REGULAR;
        server::AddToClan(standIn.server(), clan, standIn.AccountOf("Member" + std::to_string(i)), grade);
    }
    // Three kills over two deaths make the ratio 1.50 that is checked at the end in the first row,
    // which is Robin's.
    robin().mainCharacter()->kill = 3;
    robin().mainCharacter()->death = 2;
    EnterLobby();
    OpenClanScreen();
    Tap("clanTab1");
    Exchange();
    Shot("members");
    // Ten members take three pages, so the fourth request asks past the end. The log still holds
    // whatever was sent while the screen opened, hence a superset and not an exact list.
    EXPECT_THAT(standIn.tcp.Bodies(QV_CLAN_USERLIST_REQ),
                testing::IsSupersetOf({BodyOf(U16(1)), BodyOf(U16(2)), BodyOf(U16(3)), BodyOf(U16(4))}));
    std::vector<std::string> names;
    for (Object* row : Shown("memberContent").children()) {
        // Inactive rows are not on screen and do not count as members shown.
        if (row->active())
            names.push_back(row->FindDescendant("clan_member_nickname")->GetComponent<corvane::Text>()->text());
    }
    EXPECT_THAT(names, ElementsAre("Robin", "Member3", "Member6", "Member9", "Member1", "Member2", "Member4", "Member5",
                                   "Member7", "Member8"));
    EXPECT_EQ(TextOf("memberContent/clan_member_KDA"), "1.50");
}

TEST_F(Clans, AnotherTabDuringAFetchLeavesTheMemberPagesInOrder) {
    server::StoredClan& clan = server::FoundClan(standIn.server(), robin(), "Alpha 1");
    for (int i = 1; i <= 9; ++i)
        server::AddToClan(standIn.server(), clan, standIn.AccountOf("Member" + std::to_string(i)));
    server::FoundClan(standIn.server(), standIn.AccountOf("Wren"), "Bravo");
    EnterLobby();
    OpenClanScreen();
    standIn.tcp.ClearLog();
    // With the first page's answer held back, the member list is still being fetched when the
    // ranking tab sends its own requests.
    standIn.tcp.Withhold(QV_CLAN_USERLIST_ACK);
    Tap("clanTab1");
    Exchange();
    Tap("clanTab3");
    Exchange();
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_RANK_REQ), 2U);
    standIn.tcp.Release(QV_CLAN_USERLIST_ACK);
    Exchange();
    // The log was cleared beforehand, so this is the whole sequence. If the ranking's answers
    // disturbed the page count, a page would be missing or asked for twice.
    EXPECT_THAT(standIn.tcp.Bodies(QV_CLAN_USERLIST_REQ),
                ElementsAre(BodyOf(U16(1)), BodyOf(U16(2)), BodyOf(U16(3)), BodyOf(U16(4))));
    EXPECT_EQ(MyClan().clan_member.Find("Member5")->index, 2);
}

TEST_F(Clans, TheOnlyMemberWhoQuitsClosesTheClanAndSeesTheJoinModule) {
    server::FoundClan(standIn.server(), robin(), "Alpha 1");
    EnterLobby();
    OpenClanScreen();
    Tap("quitButton");
    Shot("quit-question");
    Tap("TextUI/okButton");
    Exchange();
    // The same button leads to one of two requests: when nobody else is left in the clan, quitting
    // is sent as closing it, and the server's book ends up empty.
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_CLOSE_REQ), 1U);
    EXPECT_EQ(standIn.tcp.Count(QV_CLAN_QUIT_REQ), 0U);
    EXPECT_TRUE(IsShown("joinClanModule"));
    EXPECT_TRUE(server::ClanBook(standIn.server()).empty());
}

TEST_F(Clans, AMembersCardOpensOnItsSixNoticesAndNotOnOneMore) {
    Puppet tiger(standIn, "Tiger");
    server::AddToClan(standIn.server(), ClanOfPuppet(tiger), robin());
    EnterLobby();
    server::PushIdCard(standIn.clientPlayer(), tiger.account());
    Exchange();
    Wait("Popup_UserProfileUI");
    Shot("id-card");
    EXPECT_EQ(TextOf("userClanText"), "Alpha 1");
    // Emblem and title 0 are pictures of their own, not a gap that keeps the card before.
    EXPECT_EQ(Shown<Image>("userEmblemImage").sprite(), UIBase::GetImage(0, UIBase::kEmblemImage));
    EXPECT_EQ(Shown<Image>("userTitleImage").sprite(), UIBase::GetImage(0, UIBase::kTitleImage));
    // Two images that both failed to load would compare equal above, so the title's sprite must
    // also exist.
    EXPECT_NE(Shown<Image>("userTitleImage").sprite(), nullptr);
    Tap("Popup_UserProfileUI/closeButton");
    Exchange();
    // A single further notice, after the set that opened the card, must not bring the closed card
    // back.
    standIn.tcp.Push(QV_CLAN_USER_IDCARD_MATCHTEAM_NOTICE, I32(0), I32(0), "No Team");
    Exchange();
    EXPECT_FALSE(IsOpen("Popup_UserProfileUI"));
}

TEST_F(Clans, AMasterRunsTheClanFromEveryTab) {
    WalkEveryTab();
    // The walk ends with the message about Kite still open. Its English wording is checked here
    // because the walk also runs in Thai.
    EXPECT_TRUE(ShowsText("TextUI", "Kite has been admitted to the clan."));
}

TEST_F(Clans, EveryTabHoldsItsThaiTexts) {
    language = TLanguageManager::Language::Thai;
    suffix = "th";
    WalkEveryTab();
}

TEST_F(Clans, AnAcceptedInvitationAsksToJoinAsInvited) {
    Puppet tiger(standIn, "Tiger");
    ClanOfPuppet(tiger);
    EnterLobby();
    tiger.Send(QV_CLAN_INVITE_REQ, standIn.clientPlayer().id);
    Exchange();
    Wait("Popup_Clan_Invite");
    Shot("invitation");
    EXPECT_EQ(TextOf("invite_user"), "Tiger");
    Tap("Popup_Clan_Invite/okButton");
    Exchange();
    EXPECT_EQ(standIn.tcp.Last(QV_CLAN_JOIN_REQ).body(), BodyOf("Alpha 1", U16(1)));
    EXPECT_FALSE(IsOpen("Popup_Clan_Invite"));
    EXPECT_EQ(standIn.clientAccount().clanGrade, GradeInClan::GRADE_REGULAR);
}

TEST_F(Clans, TheGradeTextsDifferInEveryLanguageForTheGradingComparesThem) {
    using enum TLanguageManager::Language;
    HurryUntil([] { return IsShown("LoginUI/startButton"); });
    for (const TLanguageManager::Language language : {Korean, English, Thai, Filipino}) {
        TLanguageManager::ChangeLanguage(language);
        // A set drops duplicates, so two grades with the same text would leave three entries or
        // fewer.
        const std::set<std::string> grades{TextNumbered(1504), TextNumbered(1554), TextNumbered(1555),
                                           TextNumbered(1560)};
        EXPECT_EQ(grades.size(), 4U) << static_cast<int>(language);
    }
}

TEST_F(Clans, AnExpulsionToldAtTheTitleForgetsTheClanOnAHiddenScreen) {
    server::AddToClan(standIn.server(), server::FoundClan(standIn.server(), standIn.AccountOf("Tiger"), "Alpha 1"),
                      robin());
    PressStart();
    // Waits until the client knows of its membership; otherwise the wait for GRADE_NOCLAN could
    // succeed before the notice has done anything.
    RunUntil([] { return MyAccount().clan_in_grade == GradeInClan::GRADE_REGULAR; });
    standIn.tcp.Push(QV_CLAN_POPUP_NOTICE, U16(141), "Alpha 1", U8(0));
    RunUntil([] { return MyAccount().clan_in_grade == GradeInClan::GRADE_NOCLAN; });
    EXPECT_EQ(MyAccount().clan_name, "");
    EXPECT_FALSE(IsOpen("LobbyClanUI"));
    EXPECT_FALSE(IsOpen("TextUI"));
}

TEST_F(Clans, InBattleAnExpulsionResetsTheClanQuietlyAndAClosingIsTold) {
    Puppet tiger(standIn, "Tiger");
    server::AddToClan(standIn.server(), ClanOfPuppet(tiger), robin());
    StartOnlineBattle({}, {&tiger});
    // Grade 4 expels Robin. In battle the client clears grade and name but opens neither a message
    // nor the clan screen.
    tiger.Send(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, U16(1), U16(1), U16(4), "Robin");
    CatchUp();
    EXPECT_EQ(MyAccount().clan_in_grade, GradeInClan::GRADE_NOCLAN);
    EXPECT_EQ(MyAccount().clan_name, "");
    EXPECT_FALSE(IsOpen("TextUI"));
    EXPECT_FALSE(IsOpen("LobbyClanUI"));
    // This notice is shown even though the client no longer has a clan, whereas the expulsion
    // before it stayed silent.
    standIn.tcp.Push(QV_CLAN_POPUP_NOTICE, U16(143), "", U8(0));
    CatchUp();
    EXPECT_TRUE(ShowsMessage(kClanTitle, 1593));
}

} // namespace
} // namespace corvane
