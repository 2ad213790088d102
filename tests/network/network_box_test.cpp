#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"
#include "network/game_net.h"
#include "network/send.h"
#include "support/stand_in.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

class NetworkBox : public UiTest {
protected:
    bool Connect(std::uint16_t port) {
        NetContent& channel = GameNet::Instance()->TCP();
        channel.CreateSession();
        return channel.Connect(standIn.server().config().address, port, NetContent::eServerType::GameServer);
    }

    static Object& Box() { return UIManager::FindUI(eUItype::TextUI)->object(); }

    static void ExpectBox() {
        ASSERT_TRUE(UIManager::IsOpen(eUItype::TextUI));
        std::vector<std::string> shown;
        for (const Text* text : Box().GetComponentsInChildren<Text>())
            shown.push_back(text->text());
        EXPECT_THAT(shown, testing::IsSupersetOf({TLanguageManager::GetText(TextId{18}, Capitals::Yes),
                                                  TLanguageManager::GetText(TextId{2045})}));
    }

    StandIn standIn;
};

TEST_F(NetworkBox, OpensWhenNoServerListensAndItsButtonReloadsTheTitle) {
    LoadSceneManager::instance().currentScene = eSceneType::Lobby;
    MyAccount().background_return_check = true;
    EXPECT_FALSE(Connect(27001));
    Step(30);
    ASSERT_NO_FATAL_FAILURE(ExpectBox());

    Click(Box().FindDescendant("okButton")->GetComponent<Rect>()->screenArea().center());
    EXPECT_TRUE(LoadSceneManager::isLoading());
    EXPECT_EQ(LoadSceneManager::GetCurSceneType(), eSceneType::Title);
    EXPECT_TRUE(MyAccount().already_platform_login);
    EXPECT_FALSE(MyAccount().background_return_check);
}

TEST_F(NetworkBox, OpensOnlyAtTheNextSendAfterTheServerHungUp) {
    ASSERT_TRUE(Connect(kSessionServerPort));
    standIn.DropClient();
    for (Packet packet; GameNet::Instance()->TCP().RecvPacket(packet);) {
    }
    EXPECT_FALSE(UIManager::IsOpen(eUItype::TextUI));

    SendToGameServer(QV_CHECKBALANCE_REQ);
    ExpectBox();
}

} // namespace
} // namespace corvane
