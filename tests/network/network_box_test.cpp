/*
 * Checks the message box that appears when the connection is lost, and the way back to the title
 * from it. A test connects the TCP channel, then plays frames by draining that channel until the
 * box opens, since the loss is noticed in the background and shown from the reading side.
 */
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"
#include "network/game_net.h"
#include "network/send.h"
#include "support/stand_in.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvane {
namespace {

class NetworkBox : public UiTest {
protected:
    bool Connect(std::uint16_t port) {
        NetContent& channel = GameNet::Instance()->TCP();
        channel.CreateSession();
        return channel.Connect(standIn.server().config().address, port, NetContent::eServerType::GameServer);
    }

    /// One frame's worth of what the scene's network object does.
    static void Drain() {
        // Reading is what matters here, not the packets, which are dropped. The pause gives the
        // network thread time, so 1000 frames allow at least five seconds.
        for (Packet packet; GameNet::Instance()->TCP().RecvPacket(packet);) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    static Object& Box() { return UIManager::FindUI(eUItype::TextUI)->object(); }

    static void ExpectBox() {
        // Returns from this helper only, before Box() would look for a box that is not open.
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
    // Scene and flag start out different from what the button must leave behind, so the checks at
    // the end cannot pass by themselves.
    LoadSceneManager::instance().currentScene = eSceneType::Lobby;
    MyAccount().background_return_check = true;
    // True only means that the attempt has begun; the refusal comes later.
    EXPECT_TRUE(Connect(27001));
    for (int frame = 0; frame < 1000 && !UIManager::IsOpen(eUItype::TextUI); ++frame)
        Drain();
    // Ends the test here if the box is missing, since the click below needs it.
    ASSERT_NO_FATAL_FAILURE(ExpectBox());

    Click(Box().FindDescendant("okButton")->GetComponent<Rect>()->screenArea().center());
    EXPECT_TRUE(LoadSceneManager::isLoading());
    EXPECT_EQ(LoadSceneManager::GetCurSceneType(), eSceneType::Title);
    EXPECT_TRUE(MyAccount().already_platform_login);
    EXPECT_FALSE(MyAccount().background_return_check);
}

TEST_F(NetworkBox, OpensAsSoonAsTheServerHangsUpWithoutASend) {
    ASSERT_TRUE(Connect(kSessionServerPort));
    standIn.Settle();
    standIn.DropClient();
    for (int frame = 0; frame < 1000 && !UIManager::IsOpen(eUItype::TextUI); ++frame)
        Drain();
    ExpectBox();
}

} // namespace
} // namespace corvane
