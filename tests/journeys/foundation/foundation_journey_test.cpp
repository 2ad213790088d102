#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/popups/popup_notice.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_reader.h"
#include "network/game_net.h"
#include "support/bare_game.h"
#include "support/journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

/// The frame that every screen stands in, with bare scenes and pages in place of the title and the lobby.
class FoundationJourney : public Journey {
protected:
    FoundationJourney() {
        UseBareGame();
        Step();
    }

    void EnterLobby() {
        LoadSceneManager::LoadScene(eSceneType::Lobby);
        Wait("Lobby_MainUI");
        NetContent& link = GameNet::Instance()->TCP();
        link.CreateSession();
        // A failed ASSERT returns from this helper alone: the failure is recorded, but the calling
        // test goes on without a connection.
        ASSERT_TRUE(
            link.Connect(standIn.server().config().address, kGameServerPort, NetContent::eServerType::GameServer));
        Step();
    }

    static void AskForBalance() {
        UIManager::OpenWaiting();
        UIBase::CheckBalance();
    }

    static void OpenNoticeBoard() {
        constexpr float kIndents[] = {0, 100, 0, 100, 660, 660, 660, 660, 0, 100, 660, 660, 660, 0, 100, 100, 100, 100};
        Popup_Notice::Args lines;
        // The texts have consecutive ids, one for each indent: 18 indents take ids 5000 to 5017.
        for (int id = 5000; const float indent : kIndents)
            lines.push_back({TLanguageManager::GetText(TextId{id++}), indent});
        UIManager::OpenUI<Popup_Notice>(lines);
    }
};

TEST_F(FoundationJourney, AFirstStartStoresTheDefaultOptionsAndThenEveryChange) {
    const std::string path = Application::persistentFolder() + "/Option/GameOption.csv";
    TLanguageManager::Init();
    // A file that was never written reads as an empty string and fails the count of two lines: the
    // header and one row of values.
    const std::vector<std::string> lines = Split(Files::Read(path).value_or(""), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Split(lines[1], ',').size(), 25u);
    EXPECT_EQ(TLanguageManager::language(), TLanguageManager::Language::English);

    Game_Optione::instance().gameSoundValue.Set(0.35f);
    EXPECT_EQ(CSVReader::ReadFile(path)->rows.at(0).Text("gameSound"), "0.35");
}

TEST_F(FoundationJourney, TheLobbyOpensAfterThreeSecondsOfLoadingScreen) {
    LoadSceneManager::LoadScene(eSceneType::Lobby);
    Run(1);
    EXPECT_EQ(TextOf("t_notice"), "Loading...");
    // One second is a third of the wait, yet the bar is at about 0.65, so it does not fill evenly
    // over the three seconds.
    EXPECT_NEAR(Shown<Image>("i_progress").fillAmount(), 0.65, 0.03);
    Shot("loading");

    // This makes 2.9 seconds in all, just short of the change of scene, so the title must still be
    // current.
    Run(1.9f);
    EXPECT_EQ(Scenes::current(), "Title");
    Wait("Lobby_MainUI", 0.5f);
    EXPECT_THAT(Driver::OpenScreens(), ElementsAre("Lobby_MainUI"));
}

TEST_F(FoundationJourney, AnUnansweredRequestIsReportedAfterTenSeconds) {
    EnterLobby();
    standIn.tcp.Ignore(QV_CHECKBALANCE_REQ);
    AskForBalance();
    Run(9.8f);
    EXPECT_THAT(Driver::OpenScreens(), ElementsAre("Lobby_MainUI", "Popup_LoadingUI"));
    Shot("waiting");

    // From 9.8 to 10.2 seconds, across the limit of ten.
    Run(0.4f);
    EXPECT_TRUE(ShowsMessage(18, 2047));
    Shot("no-answer");
    Tap("okButton");
    EXPECT_THAT(Driver::OpenScreens(), ElementsAre("Lobby_MainUI"));
    // The request went out once: neither the wait nor the notice sends it again.
    EXPECT_EQ(standIn.tcp.Count(QV_CHECKBALANCE_REQ), 1u);
}

TEST_F(FoundationJourney, ARequestOnADroppedConnectionLeadsBackToTheTitle) {
    EnterLobby();
    standIn.DropClient();
    Step();
    // Losing the connection is silent by itself; the next request is what brings up the message.
    EXPECT_FALSE(IsOpen("TextUI"));

    AskForBalance();
    Step();
    EXPECT_TRUE(ShowsMessage(18, 2045));
    Tap("okButton");
    EXPECT_THAT(Driver::OpenScreens(), ElementsAre("LoadingUI"));
    WaitUntilClosed("LoadingUI");
    EXPECT_EQ(Scenes::current(), "Title");
}

TEST_F(FoundationJourney, TheNoticeBoardShowsItsLinesOnceHoweverItWasClosed) {
    // The board is filled three times, after a close by button and one by the back key. Lines left
    // over from an earlier opening would show as more than 18 below.
    OpenNoticeBoard();
    Step();
    Shot("notice-board");
    Tap("closeButton");
    OpenNoticeBoard();
    UIManager::UIBack(*UIManager::FindUI<Popup_Notice>()); // As the back key does.
    OpenNoticeBoard();
    Step();

    const std::vector<std::string> lines = TextsIn("noticeList");
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines.front(), " Welcome to Corvane");
    const Rect& content = Shown<ScrollView>("noticeList").content();
    // Y grows upwards. The walk starts at the upper edge of the content, and each cell must begin
    // no higher than the lower edge of the one before, give or take half a unit. After the loop,
    // top is the lower edge of the last line, which has to lie within the content to be reached by
    // scrolling.
    float top = content.screenArea().max.y;
    for (const Object* cell : content.object().children()) {
        const Area area = cell->GetComponent<Rect>()->screenArea();
        EXPECT_LE(area.max.y, top + 0.5f) << "lines overlap";
        top = area.min.y;
    }
    EXPECT_GE(top, content.screenArea().min.y) << "the last line cannot be scrolled to";
}

} // namespace
} // namespace corvane
