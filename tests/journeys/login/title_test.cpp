/*
 * Tests what happens between the launch and the title screen: the manager file with its version
 * and service notice, the permission and dependency checks, the terms, and the ways to quit. A
 * test sets its settings, manager file or failing downloads before the first wait, because the
 * game reads them while it starts. Addresses the game opens are collected in the fixture and
 * compared as a whole list. The later tests begin once the title is up and try the back key, the
 * invitation and the on-screen log.
 */
#include "engine/core/settings.h"
#include "engine/platform/preferences.h"
#include "engine/platform/sharing.h"
#include "network/bridges/android_share.h"
#include "network/bridges/firebase_script.h"
#include "network/bridges/social_login_manager.h"
#include "server/core/web_host.h"
#include "support/lobby_journey.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class TitleJourney : public LobbyJourney {
protected:
    // Listening from the constructor on means that even an address opened during the first step is
    // recorded, in order.
    TitleJourney() {
        Application::onUrlOpened().Add([this](const std::string& url) { openedUrls.push_back(url); });
    }

    // The next count requests for the manager file fail, and later ones succeed. Four failures
    // still lead to the title, while five end the game.
    void FailDownloads(int count) { standIn.server().web().FailNext(standIn.server().web().managerPath(), count); }

    // The title screen must not have opened behind the box, and quitting has to wait for the
    // button.
    void ExpectBoxThatQuits(int textId) {
        Wait("TextUI");
        EXPECT_TRUE(ShowsMessage(1610, textId));
        EXPECT_FALSE(IsOpen("LoginUI"));
        Tap("okButton");
        EXPECT_TRUE(Application::isQuitting());
    }

    std::vector<std::string> openedUrls;
};

TEST_F(TitleJourney, AnotherVersionLeadsToTheStore) {
    Set("store_url", "https://store.example/corvane");
    // The second field is the version. 17 leads to the store, whereas the 16 in the next test
    // raises no such box. The fourth field says whether the service is open.
    standIn.SetManagerFile("Android,17,,True,notice,time\n");
    ExpectBoxThatQuits(1611);
    EXPECT_THAT(openedUrls, ElementsAre("https://store.example/corvane"));
}

TEST_F(TitleJourney, AClosedServiceShowsItsNoticeAndTheBackKeyQuits) {
    // The line ends in \r\n on purpose: the time is the last field, and a \r left on it would fail
    // the comparison below.
    standIn.SetManagerFile("Android,16,,False,New maps are on their way.,10:00 to 12:00\r\n");
    Wait("InspectionUI");
    Shot("maintenance");
    EXPECT_EQ(TextOf("NoticeText"), "New maps are on their way.");
    EXPECT_EQ(TextOf("InspectionTimeText"), "10:00 to 12:00");
    EXPECT_FALSE(IsOpen("LoginUI"));
    Press(Key::Escape);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(TitleJourney, TheFifthDownloadStillCounts) {
    FailDownloads(4);
    Wait("LoginUI");
    EXPECT_THAT(PushMessages::current().topics(), ElementsAre("All", "AOS"));
    EXPECT_TRUE(World::Find("BGMTitle(Clone)"));
}

TEST_F(TitleJourney, FiveFailedDownloadsEndTheGame) {
    FailDownloads(5);
    ExpectBoxThatQuits(2043);
}

TEST_F(TitleJourney, AFailedDependencyCheckEndsTheGame) {
    Set("failing_services", "dependencies");
    ExpectBoxThatQuits(2043);
    EXPECT_THAT(PushMessages::current().topics(), ElementsAre());
}

TEST_F(TitleJourney, RefusedPermissionsEndTheGame) {
    Set("failing_services", "permissions");
    Step(2);
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(TitleJourney, AnUnreachableSessionServerCanBeTriedAgain) {
    // The address is kept so that it can be put back while the box is open. The retry therefore
    // has to read the setting again, and it must not leave a second FirebaseScript behind.
    const std::string address = Settings::String("session_server");
    Set("session_server", "127.255.255.254");
    Wait("LoginUI");
    EXPECT_TRUE(ShowsMessage(18, 2045));
    Set("session_server", address);
    Tap("okButton");
    EnterLobby();
    EXPECT_EQ(World::FindComponents<FirebaseScript>().size(), 1U);
}

TEST_F(TitleJourney, TheTermsCanBeReadAndRefused) {
    Preferences::SetString("ServiceCheck", "FALSE");
    Set("terms_url", "https://a.example/terms");
    Set("privacy_url", "https://a.example/privacy");
    Wait("TeamsOfServiceUI");
    Tap("termsButton");
    Tap("privacyButton");
    Tap("refuseButton");
    EXPECT_THAT(openedUrls, ElementsAre("https://a.example/terms", "https://a.example/privacy"));
    EXPECT_TRUE(Application::isQuitting());
    // Refusing leaves the stored answer as it was, so a refusal never counts as consent.
    EXPECT_EQ(Preferences::GetString("ServiceCheck"), "FALSE");
}

TEST_F(TitleJourney, TheBackKeyAsksBeforeItQuits) {
    Wait("LoginUI");
    Press(Key::Escape);
    EXPECT_TRUE(ShowsMessage(2202, 2207));
    Tap("cancelButton");
    EXPECT_FALSE(Application::isQuitting());
    // The key must ask again after a cancel. On the maintenance screen it quits without asking.
    Press(Key::Escape);
    Tap("okButton");
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(TitleJourney, AnInvitationCarriesTheStorePageUntilThereIsAShortLink) {
    Set("store_url", "https://store.example/corvane");
    Wait("LoginUI");
    // The step between the two calls lets the answer to the link request arrive before the
    // invitation is put together. Without a link the body is the store page; once one has been
    // received, a later failure keeps it.
    const auto invitationAfterRequest = [this](const char* failing) {
        Set("failing_services", failing);
        FirebaseScript::Instance()->DynamicLinksShare();
        Step();
        AndroidShare::instance().SetDymaicLink();
        return AndroidShare::instance().body;
    };
    EXPECT_EQ(invitationAfterRequest("links"), "https://store.example/corvane");
    const std::string link = invitationAfterRequest("");
    EXPECT_THAT(link, testing::StartsWith("https://corvane.example/"));
    EXPECT_EQ(invitationAfterRequest("links"), link);
}

TEST_F(TitleJourney, AVerboseRunHasALogOnScreen) {
    Set("verbose", "true");
    Wait("LoginUI");
    // Written while the log is still hidden, so the text has to be kept until the toggle shows it.
    SocialLoginManager::Instance()->WriteLog("hello", kWhite);
    EXPECT_FALSE(IsShown("scrollview"));
    Tap("toggle");
    EXPECT_THAT(TextsIn("scrollview"), ElementsAre("hello"));
}

} // namespace
} // namespace corvane
