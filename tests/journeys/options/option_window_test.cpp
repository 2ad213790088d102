/*
 * Works through the tabs of the lobby's options window and checks when a change takes effect and
 * when it is stored. Language is stored as soon as it is chosen, sound and graphics act at once,
 * and the sound values are seen to be stored when the window closes. The account tests link, log
 * out and delete, and the inquiry tests check the form's messages and the bytes sent. Most tests
 * share a fixture that starts in the lobby; the restart test drives two separate game processes
 * over one data folder instead.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/ui/widgets.h"
#include "foundation/options/game_optione.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/windows/lobby_option_ui.h"
#include "foundation/windows/option_slider_bar.h"
#include "network/bridges/java_plugin.h"
#include "network/bridges/sign_in_choice.h"
#include "support/bytes.h"
#include "support/drive_process.h"
#include "support/lobby_journey.h"
#include "support/scratch_folder.h"

namespace corvane {
namespace {

constexpr std::string_view kWindow = "Lobby_OptionUI";

Game_Optione& Stored() {
    return Game_Optione::instance();
}

class OptionWindow : public LobbyJourney {
protected:
    void SetUp() override { EnterLobby(); }

    // The extra 0.3 seconds let the window settle before a test taps in it.
    void Open() {
        Tap("topSettingButton");
        Wait(kWindow);
        Run(0.3f);
    }
    void Close() {
        Tap("exitBtn");
        WaitUntilClosed(kWindow);
    }
    void OpenInquiry() {
        Tap("inquireButton");
        Wait("Popup_Inquire");
    }
    /// Sends the form, and dismisses the message that must follow.
    void ExpectSendingShows(int textId) {
        Tap("sendButton");
        Wait("TextUI");
        EXPECT_TRUE(ShowsMessage(2701, textId));
        TapText("OK");
        WaitUntilClosed("TextUI");
    }
};

TEST(OptionSlider, SnapsDownToStepsOfFivePercent) {
    for (const auto& [value, snapped] : {std::pair{0.47f, 0.45f},
                                         {0.5f, 0.5f},
                                         {0.994f, 0.95f},
                                         {0.9995f, 1.f},
                                         {-0.03f, 0.f},
                                         {0.55f + 0.1f, 0.65f},
                                         {NAN, 0.f},
                                         {1e30f, 1.f}})
        EXPECT_FLOAT_EQ(OptionSliderBar::processValue(value), snapped) << value;
}

TEST_F(OptionWindow, ALanguageChangesEveryScreenAndIsStoredAtOnce) {
    Open();
    Shot("general");
    EXPECT_FALSE(IsShown("ReButton"));
    Tap("Language");
    Step(2);
    Shot("languages");
    EXPECT_EQ(Shown<Text>("Item 2: ภาษาไทย/Text").fontSize(), 38);
    TapText("ภาษาไทย");
    Shot("general-thai");

    EXPECT_EQ(TextOf("logOutButton"), "ออกจากระบบ");
    // Checked with the window still open, because language does not wait for closing as the
    // volumes do.
    EXPECT_EQ(Stored().LanguageValue(), 2);
    Tap("controlsTab");
    Shot("controls-thai");
    Close();
    EXPECT_EQ(TextOf("ChannelText"), "แชนแนล.1");

    // With 9 stored, opening the window must neither fail nor change the language; it shows the
    // one in force.
    Stored().LanguageValue.Set(9);
    Open();
    EXPECT_EQ(TextOf("Language"), "ภาษาไทย");
}

/// Counts how often the screen that it lies in is told of a new language.
struct LanguageCount final : Component, LanguageListener {
    void LanguageChanged() override { ++count; }
    int count = 0;
};

TEST_F(OptionWindow, OpeningTellsNoScreenOfTheLanguageInForceAndAChoiceTellsThemAll) {
    // The counter sits on the lobby's own object, so it is told whenever that screen is told.
    LanguageCount& lobby = UIManager::FindUI(eUItype::Lobby_MainUI)->object().AddComponent<LanguageCount>();
    Open();
    EXPECT_EQ(lobby.count, 0) << "the stored choice is the language in force";
    Close();
    Open();
    EXPECT_EQ(lobby.count, 0);
    Tap("Language");
    Step(2);
    TapText("Filipino");
    EXPECT_EQ(lobby.count, 1);
    EXPECT_EQ(TextOf("logOutButton"), "Mag-log out");
    Close();
    Open();
    EXPECT_EQ(lobby.count, 1) << "the language stored is the one in force";
}

// The language is chosen in one process and looked for in a second one that shares the data
// folder, so nothing but stored files can carry it over.
TEST(LanguageChoice, IsStillInForceAfterARestart) {
    StandIn standIn;
    standIn.AccountOf("Robin").platformId = "player@local.invalid";
    const std::string folder = "data_dir=" + ScratchFolder() + "/restarted";
    // The server side lives in this process and must be kept running while the game processes wait
    // for its answers.
    const auto keepGoing = [&] { standIn.Run(1.0 / 60); };
    const std::initializer_list<std::string_view> toTheLobby{"pref ServiceCheck TRUE", "pref AutoLogin 2",
                                                             "wait LoginUI",           "run 0.5",
                                                             "tap startButton",        "wait Lobby_MainUI 30"};
    {
        // The block ends the first process before the second one opens the same folder.
        DriveProcess first{{folder}, keepGoing};
        first.KeepSaleShut();
        first.Do(toTheLobby);
        first.Do({"tap topSettingButton", "wait Lobby_OptionUI", "run 0.5", "tap Language", "run 0.3",
                  "tap \"Item 2: ภาษาไทย\"", "run 0.3", "tap exitBtn", "run 0.3"});
        EXPECT_THAT(first.Texts(), testing::Contains("แชนแนล.1"));
        EXPECT_EQ(first.Finish(), 0);
    }
    DriveProcess second{{folder}, keepGoing};
    // No preferences are given this time; the second process relies on those that the first one
    // left.
    second.Do({"wait LoginUI", "run 0.5"});
    second.Do({"tap startButton", "wait Lobby_MainUI 30"});
    EXPECT_THAT(second.Texts(), testing::Contains("แชนแนล.1"));
}

TEST_F(OptionWindow, AVolumeIsHeardAtOnceAndStoredOnClosing) {
    Open();
    Tap("soundTab");
    Tap("gameSund/plusButton");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.6f);
    // The slider is set between two steps and must snap from 0.47 to 0.45, in what is shown as
    // well as in what is heard.
    Shown<Slider>("gameSund/slider").SetValue(0.47f);
    Tap("lobbySound/minusButton");
    Shot("sound");

    EXPECT_EQ(TextOf("gameSund/sliderText"), "45");
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.45f);
    EXPECT_FLOAT_EQ(World::Find("BGMLobby(Clone)")->GetComponentInChildren<AudioSource>()->volume(), 0.4f);
    // The stored volume is still the old one, although the new one can already be heard.
    EXPECT_FLOAT_EQ(Stored().gameSoundValue(), 0.5f);
    Close();
    EXPECT_FLOAT_EQ(Stored().gameSoundValue(), 0.45f);
    EXPECT_FLOAT_EQ(Stored().lobbySoundValue(), 0.4f);

    Open();
    Tap("soundTab");
    // A tap on the slider itself moves the value, here from 40 to 50.
    Tap("lobbySound/slider");
    EXPECT_EQ(TextOf("lobbySound/sliderText"), "50");
}

TEST_F(OptionWindow, GraphicsApplyAtOnceAndAResetKeepsToItsTab) {
    const Light& sun = *World::Find("Directional Light")->GetComponent<Light>();
    Open();
    Tap("controlsTab");
    Step(2);
    // Changed on another tab on purpose: the reset on the graphics tab further down must leave
    // this choice alone.
    Tap("Sitting/choice1");
    Shot("controls");
    Tap("graphicsTab");
    for (const auto* choice :
         {"TextureQullity/choice0", "Texturefillter/choice0", "ShdowEffect/choice0", "Optimization/choice1"})
        Tap(choice);
    Shot("graphics");
    // The limit falls as the stored quality rises: choice 0 gives 3, and the reset to quality 1
    // gives 2.
    EXPECT_EQ(GraphicsQuality::current().textureLimit, 3);
    EXPECT_EQ(GraphicsQuality::current().antiAliasing, 0);
    EXPECT_EQ(sun.shadows.kind, Shadows::None);

    Tap("ReButton");
    EXPECT_EQ(GraphicsQuality::current().textureLimit, 2);
    EXPECT_EQ(sun.shadows.kind, Shadows::Soft);
    Close();
    EXPECT_EQ(Stored().TextureQullityValue(), 1);
    EXPECT_EQ(Stored().BloomEffectValue(), 0);
    EXPECT_EQ(Stored().OptimizationValue(), 1);
    EXPECT_EQ(Stored().SittingValue(), 1);
}

TEST_F(OptionWindow, OnlyAnOpenWindowStoresAndItOpensOnTheTabAskedFor) {
    // The window is not open, so this call must store nothing, and the texture quality keeps its
    // 3.
    UIManager::GetUI<Lobby_OptionUI>()->OnClose();
    EXPECT_EQ(Stored().TextureQullityValue(), 3);

    // The tab asked for holds for this opening. When the button opens the window next, the account
    // page is back.
    Lobby_OptionUI::openType = 1;
    UIManager::OpenUI<Lobby_OptionUI>();
    Step();
    EXPECT_TRUE(IsShown("controlsPage"));
    Close();
    Open();
    EXPECT_TRUE(IsShown("accountPage"));
}

TEST_F(OptionWindow, AGoogleAccountLinksAndUnlinksFacebook) {
    Open();
    EXPECT_TRUE(IsShown("Google"));
    EXPECT_FALSE(IsShown("Apple"));
    Tap("facebookLinkButton");
    // Linking runs through a loading popup, which has to be gone before the unlink button can be
    // tapped.
    RunUntil([] { return IsShown("Bfacebook") && !IsOpen("Popup_LoadingUI"); });
    Tap("Bfacebook");
    RunUntil([] { return IsShown("facebookLinkButton"); });
}

TEST_F(OptionWindow, AConfirmedLogOutEndsTheAutomaticSignIn) {
    Open();
    Tap("logOutButton");
    EXPECT_TRUE(ShowsMessage(1722, 1727));
    TapText("CANCEL");
    WaitUntilClosed("TextUI");
    // Cancelling must leave the connection as it was.
    EXPECT_TRUE(standIn.isClientConnected());

    Tap("logOutButton");
    TapText("OK");
    HurryUntil([] { return IsOpen("LoginUI"); });
    Run(1);
    // With no sign-in choice stored, the login screen waits for the player, and its start button
    // stays hidden.
    EXPECT_EQ(StoredSignInChoice(), SignInChoice::None);
    EXPECT_FALSE(IsShown("LoginUI/startButton"));
}

TEST_F(OptionWindow, DeletingTheAccountLogsOut) {
    Open();
    Tap("withdrawalButton");
    Tap("withdrawButton");
    HurryUntil([] { return Scenes::current() == "Title"; });
    EXPECT_EQ(standIn.server().accounts().FindByNickname("Robin"), nullptr);
}

TEST_F(OptionWindow, ARefundIsSentOnceItsFieldsAreFilledIn) {
    // Set to a known value because the device model is part of the body compared at the end.
    JavaPlugin::instance().DeviceModel = "X1";
    Open();
    OpenInquiry();
    Tap("Bt_Refund");
    // The quote and the Korean letter are dropped by the field, which leaves "2026/1/". That is no
    // full date, so sending is refused with 2710.
    Type("date", "2026/1/\"한");
    EXPECT_EQ(TextOf("date"), "2026/1/");
    ExpectSendingShows(2710);
    Type("date", "2026/1/3");
    // The messages follow the fields in turn: with the date filled in, 2711 asks for the amount,
    // and then 2717 for the order number.
    ExpectSendingShows(2711);
    Type("amount", "5");
    ExpectSendingShows(2717);
    Type("orderNumber", "A:1");
    Shot("refund");
    Tap("Btn_Info");
    Shot("inquiry-info");
    ExpectSendingShows(2708);

    EXPECT_FALSE(IsOpen("Popup_Inquire"));
    // The list has a single element, which also shows that the three refused attempts sent
    // nothing.
    EXPECT_THAT(standIn.tcp.Bodies(30059),
                testing::ElementsAre(Hex("02000000 00 583100 00000000 323032362f312f3300 3500 413a3100")));
}

TEST_F(OptionWindow, AnyProblemReportButABlankOneReachesTheServer) {
    JavaPlugin::instance().DeviceModel.clear();
    Open();
    OpenInquiry();
    Shot("report");
    // One space is refused by the form, while the two spaces typed next are sent as a report.
    Type("description", " ");
    ExpectSendingShows(2713);
    Type("description", "  ");
    // The server's answer is made a failure, so the report goes out but the player sees 2709 in
    // place of 2708.
    standIn.tcp.Override(30060, I32(0));
    ExpectSendingShows(2709);
    EXPECT_EQ(standIn.tcp.Last(30059).body(), Hex("01000000 202000 456469746f7200 00000000"));

    OpenInquiry();
    EXPECT_EQ(TextOf("description"), "");
    // 4000 letters of three UTF-8 bytes make a text of 12000 bytes, which must still be sent in
    // full form and accepted.
    std::string essay;
    for (int i = 0; i < 4000; ++i)
        essay += "한";
    Shown<InputField>("description").SetText(essay);
    ExpectSendingShows(2708);
}

} // namespace
} // namespace corvane
