/*
 * Covers how UIManager creates, opens, groups and destroys screens, and the picture, colour and
 * money helpers of UIBase. Opening a screen adds it to the history in nowUI, while merely getting
 * it creates it hidden. Fake pages and the lobby's parts write what they are told into a log, and
 * TakeCalls reads and empties it, so the order of calls inside a test matters.
 */
#include "foundation/foundation_test.h"
#include "support/warnings.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using enum eUItype;
using Screens = FoundationTest;

TEST_F(Screens, AreCreatedOnceAndEnterTheHistoryOnEveryOpening) {
    // Creates the screen without opening it. The first OpenUI then returns the same object, and
    // the second returns null because the screen is already open.
    UIBase* ranking = UIManager::GetUI(RankingUI);
    EXPECT_FALSE(UIManager::IsOpen(RankingUI));
    EXPECT_EQ(UIManager::OpenUI(RankingUI), ranking);
    EXPECT_EQ(UIManager::OpenUI(RankingUI), nullptr);
    UIManager::OpenUI(LobbyMailUI);
    UIManager::OpenNoticeUI("a", "b");
    UIManager::CloseUI(RankingUI);
    UIManager::OpenUI(RankingUI);

    // Closing leaves the history alone, so RankingUI stands in it twice, and the notice is not
    // entered.
    EXPECT_THAT(UIManager::instance().nowUI, ElementsAre(RankingUI, LobbyMailUI, RankingUI));
    EXPECT_EQ(ranking->object().path(), "Canvas/MainCanvas/RankingUI");
    // RankingUI was created first, so index 1 shows that reopening moved it after LobbyMailUI.
    EXPECT_EQ(ranking->object().siblingIndex(), 1);
    EXPECT_EQ(UIManager::FindUI(NoticeUI)->object().path(), "Canvas/DynamicCanvas/NoticeUI");
    // Takes out one entry, the oldest of that kind, and leaves the later one.
    EXPECT_TRUE(UIManager::RemoveFromHistory(RankingUI));
    EXPECT_THAT(UIManager::instance().nowUI, ElementsAre(LobbyMailUI, RankingUI));
}

TEST_F(Screens, OverlapOnlyWhenEveryInstanceIsOpenAndCloseTogether) {
    UIBase* first = UIManager::OpenOverlappingUI(LobbyMailUI);
    UIBase* second = UIManager::OpenOverlappingUI(LobbyMailUI);
    ASSERT_NE(first, second);
    UIManager::CloseUI(LobbyMailUI);
    EXPECT_FALSE(first->isOpen() || second->isOpen());
    // With both instances closed, one of them is used again, the one made last, and no third is
    // created.
    EXPECT_EQ(UIManager::OpenOverlappingUI(LobbyMailUI), second);
}

TEST_F(Screens, WithoutATemplateGiveNothing) {
    // None of these three may enter the history. The last one also leaves a warning that names the
    // path of the template it looked for.
    EXPECT_EQ(UIManager::OpenUI(None), nullptr);
    EXPECT_EQ(UIManager::GetUI(PopUp_End), nullptr);
    EXPECT_EQ(UIManager::OpenUI(TopMenu_Begin), nullptr);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("UI/Lobby/TopMenu_Begin"));
    EXPECT_THAT(UIManager::instance().nowUI, ElementsAre());
}

TEST_F(Screens, MayCreateAndDestroyOthersWhileAGroupCloses) {
    auto* mail = dynamic_cast<FakePage*>(UIManager::GetUI(LobbyMailUI));
    auto* inventory = dynamic_cast<FakePage*>(UIManager::OpenUI(InventoryUI));
    UIManager::OpenUI(ServerSelectUI);
    // Mail was created but not opened, yet its hook has to run, since the notice is opened nowhere
    // else. The hook removes one screen and adds another while the group is being closed, so the
    // closing loop must survive a list that changes under it and skip the destroyed inventory.
    mail->whenClosed = [] {
        UIManager::DestroyUI(InventoryUI);
        UIManager::OpenNoticeUI("a", "b");
    };
    inventory->whenClosed = [] { ADD_FAILURE() << "a destroyed screen was closed"; };

    UIManager::CloseUI(eUIGroup::TopMenu);
    EXPECT_TRUE(UIManager::IsOpen(NoticeUI));
    EXPECT_TRUE(UIManager::IsOpen(ServerSelectUI));
}

TEST_F(Screens, DestroyedFromOutsideAreAbsent) {
    const Ref<UIBase> old = UIManager::OpenUI(LobbyMailUI);
    // No step runs before the next two calls, so the manager has to treat the screen as absent at
    // once and build a new one, not wait until the object is really gone.
    old->object().Destroy();
    EXPECT_FALSE(UIManager::IsOpen(LobbyMailUI));
    UIBase* fresh = UIManager::OpenUI(LobbyMailUI);
    Step();
    EXPECT_FALSE(old);
    EXPECT_THAT(UIManager::GetUIGroupList(eUIGroup::All), ElementsAre(fresh));
}

TEST_F(Screens, ArrangeAnOpenTopBarAndTheLobbysCharacter) {
    // The top bar exists but is hidden, so opening another screen sends it nothing.
    UIManager::GetUI(LobbyTopUI);
    UIManager::OpenUI(RankingUI);
    EXPECT_EQ(TakeCalls(), "");

    UIManager::OpenUI(LobbyTopUI);
    const std::pair<eUItype, const char*> cases[] = {
        {Lobby_MainUI, "stage(MainLobby) money(0) money(1)"},
        {Lobby_WaitingRoomUI, "money(0) back(1) character(0) menus(0) fold(1) chatBox(1,1)"},
        {LobbyMailUI, "money(0) menus(0) back(1) chatBox(0,0) chat(0)"},
        {InventoryUI, "money(0) money(1) back(1) character(1) menus(0) fold(1) chatBox(0,0) chat(0)"},
    };
    // The cases build on one another: nothing is closed in between, and each reading of the log
    // leaves it empty for the next screen.
    for (const auto& [screen, calls] : cases) {
        UIManager::OpenUI(screen);
        EXPECT_EQ(TakeCalls(), calls) << NameOf(screen);
    }

    UIManager::OpenWaiting();
    // InventoryUI is still open from the last case. Opening it again sets the stage and closes the
    // waiting popup, but does not arrange the bar a second time.
    UIManager::OpenUI(InventoryUI);
    EXPECT_EQ(TakeCalls(), "stage(Inventory)");
    EXPECT_FALSE(UIManager::IsOpen(Popup_LoadingUI));
}

TEST_F(Screens, FindTheShippedPictures) {
    for (int rank = 0; rank < 75; ++rank) {
        for (const int size : {66, 120}) {
            const SpritePtr insignia = UIBase::GetImage(rank, "RankImage", size);
            EXPECT_TRUE(insignia && insignia->size() == Vec2(size)) << rank;
        }
    }
    EXPECT_EQ(UIBase::GetImage(20000, "EmblemImage")->name(), "emblem_0");
    EXPECT_EQ(UIBase::GetImage(0, "TitleImage", 444)->name(), "444x60_title_0");
    // Ranks run from 0 to 74, so 75 is the first without a picture.
    EXPECT_EQ(UIBase::GetImage(75, "RankImage", 66), nullptr);
    // Negative countries use flag 0, and the numbers wrap after seven flags: -1 and 7 both give
    // Flag_0.
    for (int country = -1; country <= 7; ++country)
        EXPECT_EQ(UIBase::GetFlag(country)->name(), "Flag_" + std::to_string(std::max(country, 0) % 7));
}

TEST(ScreenHelpers, ReadColoursAndGroupMoney) {
    // Each part is divided by 255, so 51 gives 0.2. The fourth part is ignored and alpha stays 1.
    // An empty text gives white, a malformed one black.
    EXPECT_EQ(UIBase::returnColor("255/0/51/9"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(UIBase::returnColor(""), kWhite);
    for (const char* broken : {"1/2", "1/x/3", "1//3", "nan/1/1"})
        EXPECT_EQ(UIBase::returnColor(broken), kBlack) << broken;
    EXPECT_EQ(UIBase::GetMoneyToString(999), "999");
    EXPECT_EQ(UIBase::GetMoneyToString(1234000), "1,234,000");
}

} // namespace
} // namespace corvane
