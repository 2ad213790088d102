#include "engine/core/strings.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/widgets.h"
#include "engine/ui/window.h"
#include "events/attendance/attendance_item.h"
#include "events/banners/lobby_event_list.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/options/game_optione.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"
#include "items/inventory/item_inentory.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "server/features/clans/clans.h"
#include "server/features/events/mailbox.h"
#include "support/battle_journey.h"
#include "support/bytes.h"

#include <fmt/format.h>

#include <cstdlib>

namespace corvane {
namespace {

using Language = TLanguageManager::Language;

// One setting to judge the screens in. The height is missing because it is 1080 in every form.
struct Form {
    int width;
    Language language;
};

// Names both the pictures and the test instances, so it must be unique for each form and hold only
// letters, digits and underscores, as GoogleTest demands of parameter names. The table is indexed
// by the value of the enum and has to keep its order: {1440, Thai} gives "1440x1080_Thai".
std::string NameOf(const Form& form) {
    constexpr const char* kLanguages[] = {"None", "Korean", "English", "Thai", "Filipino"};
    return fmt::format("{}x1080_{}", form.width, kLanguages[static_cast<int>(form.language)]);
}

/// Every aspect in every language with CORVANE_ALL_LOOKS set; otherwise one language at each aspect, the long ones
/// where room is short.
std::vector<Form> Forms() {
    // At a height of 1080 these are 4:3, 16:9 and 21:9.
    constexpr int kWidths[] = {1920, 1440, 2520};
    if (!std::getenv("CORVANE_ALL_LOOKS"))
        return {{1440, Language::Thai}, {1920, Language::Korean}, {2520, Language::Filipino}};
    // The variable counts as set whatever its value, even an empty one. Three widths by four
    // languages make 12 forms instead of 3.
    std::vector<Form> forms;
    for (const int width : kWidths) {
        for (const Language language : {Language::Korean, Language::English, Language::Thai, Language::Filipino})
            forms.push_back({width, language});
    }
    return forms;
}

/// The screen a widget stands on: the object directly on a canvas.
const Object* ScreenOf(const Object& widget) {
    // Climbs until the parent carries a Canvas. A widget directly on a canvas is its own screen,
    // and without a canvas above it the topmost object is returned, so the result is never null.
    const Object* step = &widget;
    while (step->parent() && !step->parent()->GetComponent<Canvas>())
        step = step->parent();
    return step;
}

// True for a strict descendant only: the climb starts at the parent, so an object is not inside
// itself. Callers that accept the object itself compare the pointers first.
bool IsInside(const Object& inner, const Object& outer) {
    for (const Object* step = inner.parent(); step; step = step->parent()) {
        if (step == &outer)
            return true;
    }
    return false;
}

/// The part of a widget that a player can see: a scrolling list shows only what lies in its frame.
std::optional<Area> SeenArea(const WidgetInfo& widget) {
    // Each scrolling or clipping ancestor cuts the area down further, so nested frames leave what
    // is common to all of them. A button from y 900 to 1000 in a frame that ends at 950 keeps 900
    // to 950.
    Area area = widget.area;
    for (const Object* step = widget.object->parent(); step; step = step->parent()) {
        const Rect* rect = step->GetComponent<Rect>();
        if (!step->GetComponent<ScrollView>() && !(rect && rect->property("clip").AsBool()))
            continue;
        const Area frame = step->GetComponent<Rect>()->screenArea();
        area.min = glm::max(area.min, frame.min);
        area.max = glm::min(area.max, frame.max);
    }
    // A widget scrolled right out of its frame ends with min beyond max: one that starts at y 1000
    // in a frame ending at 950 has a height of -50, and so counts as unseen.
    if (area.size().x <= 0 || area.size().y <= 0)
        return std::nullopt;
    // What lies under a shade or another screen cannot be reached, and so covers nothing.
    const Object* front = Stage::instance().Pick(area.center());
    // The front object may be a child, such as the label on a button, and the widget still counts
    // as reached. Only the centre is tried, so a control covered near its edge stays in the list,
    // which is just the case that OverlappingControls has to find.
    if (!front || (front != widget.object.get() && !IsInside(*front, *widget.object)))
        return std::nullopt;
    return area;
}

// Shared edges count as enclosed, so two equal areas enclose each other and are not reported as an
// overlap.
bool Encloses(const Area& outer, const Area& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

/// Two controls of one screen that partly cover each other. One that lies wholly on another, as a button on a card or
/// a panel on the shade that closes it, is laid there on purpose.
std::vector<std::string> OverlappingControls() {
    // Edges that touch or overlap by up to 2 in either direction are let pass; a strip 2 wide and
    // 40 high is no fault, a patch of 3 by 3 is.
    constexpr float kSlack = 2;
    struct Seen {
        const WidgetInfo* widget;
        Area area;
    };
    // The entries of `controls` point into this vector, so it must stay alive and unchanged until
    // the messages are made.
    const std::vector<WidgetInfo> shown = Window::ShownWidgets();
    std::vector<Seen> controls;
    for (const WidgetInfo& widget : shown) {
        static constexpr std::string_view kControls[] = {"Button", "Toggle", "Slider", "Dropdown", "InputField"};
        // An object can be active inside an item that the template hides.
        if (widget.object && std::ranges::count(kControls, widget.kind) > 0 &&
            widget.object->GetComponent<Rect>()->property("visible").AsBool()) {
            // A control that is scrolled away or hidden behind something else drops out here and
            // can overlap nothing.
            if (const std::optional<Area> area = SeenArea(widget))
                controls.push_back({&widget, *area});
        }
    }
    std::vector<std::string> found;
    // The inner loop starts after the outer one, so each pair is compared once and no control with
    // itself.
    for (auto one = controls.begin(); one != controls.end(); ++one) {
        for (auto other = std::next(one); other != controls.end(); ++other) {
            const Object& a = *one->widget->object;
            const Object& b = *other->widget->object;
            if (ScreenOf(a) != ScreenOf(b) || IsInside(a, b) || IsInside(b, a) || Encloses(one->area, other->area) ||
                Encloses(other->area, one->area))
                continue;
            // The size of the common part, negative along an axis where the two lie apart. With x
            // from 100 to 200 and from 195 to 300 it is 200 - 195 = 5, which is reported if the
            // heights also share more than the slack.
            const Vec2 common = glm::min(one->area.max, other->area.max) - glm::max(one->area.min, other->area.min);
            if (common.x > kSlack && common.y > kSlack)
                found.push_back(fmt::format("{} overlaps {}", one->widget->path, other->widget->path));
        }
    }
    return found;
}

/// Shows a journey in one form, and finds what does not fit in it.
template <class Base>
class InForm : public Base, public testing::WithParamInterface<Form> {
protected:
    // Base is built first, so the journey already exists when the window and the option are
    // changed, and both are done before SetUp and the test body.
    InForm() {
        Window::Resize(GetParam().width, 1080);
        // As the player chose it in the settings before.
        Game_Optione::instance().LanguageValue.Set(static_cast<int>(GetParam().language) - 1);
    }

    /// Fails for every text that is cut or covered and every two controls that cover each other on what is now shown.
    void Inspect(std::string_view what) {
        // Lets movements and late texts come to rest first, or a widget still sliding in would be
        // judged halfway. `this->` is needed because Run comes from a template parameter's class,
        // where a bare name is not looked up.
        this->Run(0.6f);
        Journey::Shot(fmt::format("{}-{}", what, NameOf(GetParam())));
        // The failures are not fatal, so one run lists the faults of all three kinds and the
        // journey goes on to the next screen.
        for (const std::string& fault : Window::CutTexts())
            ADD_FAILURE() << what << ": " << fault;
        for (const std::string& fault : Window::CoveredTexts())
            ADD_FAILURE() << what << ": " << fault;
        for (const std::string& fault : OverlappingControls())
            ADD_FAILURE() << what << ": " << fault;
    }
};

/// A new player's first steps, to the lobby.
using FirstLooks = InForm<Journey>;

// Nothing is set up beforehand, since the screens of consent, sign-in and nickname belong to a
// player who starts for the first time. Each step waits for what the last one opens.
TEST_P(FirstLooks, NoScreenOfTheFirstStartCutsATextOrCoversAControl) {
    Wait("TeamsOfServiceUI");
    Inspect("TeamsOfServiceUI");
    Tap("consentButton");
    Run(2);
    Inspect("LoginUI-sign-in");
    Tap("googleButton");
    RunUntil([] { return IsShown("startButton"); });
    Tap("startButton");
    Wait("Popup_Create_Nickname");
    Type("inputfield", "Robin");
    Tap("checkButton");
    // The name has to pass the check before the character of the journey can be created, and the
    // popup is thus judged with its message of success on it.
    RunUntil([] { return IsShown("Check_success"); });
    Inspect("Popup_Create_Nickname");
    Tap("createButton");
    Wait("Lobby_MainUI");
    Inspect("Lobby_MainUI-first");
}

// Adds to the battle journey a round trip from the main page to a screen and back. Since Look ends
// where it began, calls can follow one another in any order.
class Looks : public InForm<BattleJourney> {
protected:
    /// Taps the way to a screen as a player would, looks at it and at what its buttons `within` show, and goes back to
    /// the main page.
    void Look(std::string_view way, std::string_view screen, std::span<const std::string_view> within = {}) {
        Tap(way);
        Wait(screen);
        Inspect(screen);
        // The buttons are tapped one after the other without going back, so each has to be within
        // reach after the one before it. The pictures are told apart by both names, as in
        // "RankingUI-winsTab".
        for (const std::string_view button : within) {
            Tap(button);
            Inspect(fmt::format("{}-{}", screen, button));
        }
        // A message left open would take the back key in place of the screen, so it is reported
        // here with its text, before the key is pressed.
        EXPECT_FALSE(IsOpen("TextUI")) << screen << " leaves a message: " << Join(TextsIn("TextUI"), " | ");
        Press(Key::Escape);
        Run(0.3f);
        // One press must both close the screen and show the main page. Going on from anywhere else
        // would make the later taps fail for reasons that have nothing to do with their own
        // screens.
        if (!IsOpen("Lobby_MainUI") || IsOpen(screen))
            GiveUp(fmt::format("the back key leaves {} open", screen));
    }
};

// Visits the login, the main page with its banners, and every screen listed in the menu table.
// Money and clans are in place before the login, so the lobby opens with them.
TEST_P(Looks, NoScreenCutsATextOrCoversAControl) {
    robin().sp = 1'234'567;
    robin().cash = 98'765;
    // Clans that recruit, for the clan page of a player without one.
    server::FoundClan(standIn.server(), standIn.AccountOf("Wren"), "Bravo Company").advertisement =
        "Evening squads, all ranks welcome";
    server::FoundClan(standIn.server(), standIn.AccountOf("Linnet"), "Lantern Street Irregulars", 1);
    HurryUntil([] { return IsShown("LoginUI/startButton"); });
    Inspect("LoginUI");
    EnterLobby();
    // Proves that the option set by the fixture took effect. Without it, a language that failed to
    // load could leave every form judging the same texts.
    ASSERT_EQ(TLanguageManager::language(), GetParam().language);
    Inspect("Lobby_MainUI");
    for (const int banner : {1, 2}) {
        Shown<Lobby_EventList>("eventList").GoEventImage(banner);
        Run(1);
        Inspect(fmt::format("Lobby_MainUI-banner{}", banner));
    }
    Look("myInfoButton", "Lobby_PlayerInfoUI");
    Look("roomListButton", "Lobby_WaitingRoomUI");
    Look("makeRoomButton", "Popup_CreateRoomUI");
    constexpr std::string_view kInventory[] = {"EquitStatusButton", "characterSide"};
    constexpr std::string_view kShop[] = {"characterTab", "weaponTab", "itemTab", "moneyTab"};
    constexpr std::string_view kEvents[] = {"supplyBoxTab", "dailyMissionTab"};
    constexpr std::string_view kBattlePass[] = {"spTab"};
    constexpr std::string_view kClans[] = {"createTab"};
    constexpr std::string_view kFriends[] = {"tab2", "tab3"};
    constexpr std::string_view kEmblems[] = {"titleTab"};
    constexpr std::string_view kRanking[] = {"winsTab", "kdaTab"};
    constexpr std::string_view kSettings[] = {"graphicsTab", "soundTab", "controlsTab"};
    // The spans refer to the arrays above, which outlive the loop. A way without `within`, like
    // that of the mails, is looked at once, as it opens.
    struct Way {
        std::string_view button, screen;
        std::span<const std::string_view> within = {};
    };
    const Way menu[] = {
        {"inventoryButton", "InventoryUI", kInventory},
        {"shopButton", "LobbyShopUI", kShop},
        {"eventButton", "Lobby_EventPageUI", kEvents},
        {"battlePassButton", "Lobby_BattlePass", kBattlePass},
        {"clanButton", "LobbyClanUI", kClans},
        {"friendButton", "LobbyFriendsUI", kFriends},
        {"mailButton", "LobbyMailUI"},
        {"emblemButton", "EmbleUI", kEmblems},
        {"rankButton", "RankingUI", kRanking},
        {"settingButton", "Lobby_OptionUI", kSettings},
    };
    // Look returns to the main page, where the menu is closed, so the menu is opened anew for each
    // of the ten ways.
    for (const Way& way : menu) {
        Tap("menuButton");
        Inspect("menu");
        // The path limits the tap to the menu's own button, as a bare name such as eventButton is
        // also used on the main page. The formatted string is a temporary that lives until Look
        // returns, so passing it as a view is enough.
        Look(fmt::format("menuPanel/{}", way.button), way.screen, way.within);
    }
}

// Judges the battle screen with each of four weapon keys, the score board, and the settings opened
// from the battle.
TEST_P(Looks, NoBattleScreenCutsATextOrCoversAControl) {
    StartTraining(3);
    Inspect("InGameUI");
    // Digit1 comes last, so the rest of the test goes on with the first key's weapon. The number
    // in the name is the distance from Digit0: Digit3 gives "InGameUI-weapon3", which relies on
    // the digit keys having consecutive values.
    for (const Key weapon : {Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit1}) {
        Press(weapon);
        Inspect(fmt::format("InGameUI-weapon{}", static_cast<int>(weapon) - static_cast<int>(Key::Digit0)));
    }
    Hold(Key::Tab, 0.5f);
    Shot(fmt::format("score-board-{}", NameOf(GetParam())));
    // The board is not passed to Inspect, so only cut texts count as faults here, not covered
    // texts or overlapping controls.
    for (const std::string& fault : Window::CutTexts())
        ADD_FAILURE() << "score board: " << fault;
    Press(Key::Escape);
    Inspect("battle-settings");
    Tap("settingsButton");
    Inspect("battle-options");
}

// Follows one battle from the player's death through the victory to the room. The rank and
// experience set first and the reward points set at the end belong together: the promotion popup
// depends on them.
TEST_P(Looks, NoScreenOfADeathOrABattlesEndCutsATextOrCoversAControl) {
    robin().rank = 9;
    robin().mainCharacter()->exp = 11'117;
    Puppet foe{standIn, "Wanderer"};
    Puppet mate{standIn, "Nightingale"};
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAMSLAYER, .condition = 10}, {&foe, &mate});
    // The first argument is the one who kills. The player dies first, since the respawn screens
    // can be seen only before the battle is won.
    Kill(foe, me().Id);
    RunUntil([] { return IsShown("deathFilterUI"); });
    Inspect("respawn");
    Press(Key::B);
    Inspect("respawn-sets");
    Press(Key::B);
    RunUntil([] { return me().Status.IsAlive(); });
    // Two kills by the team mate win the battle.
    Kill(mate, foe.id());
    CatchUp();
    // The foe has to be back on his feet before he can be killed a second time; a kill sent
    // earlier would find nobody alive.
    RunUntil([&] { return CharacterOf(foe).Status.IsAlive(); });
    Kill(mate, foe.id());
    Wait("ResultUI");
    Inspect("ResultUI");
    // Enough for a promotion, which the room screen tells on the way back.
    me().PlayData.RewardPoint = 600;
    Tap("ResultUI/exitButton");
    WaitForLobby();
    Wait("Popup_RankUPUI");
    Inspect("Popup_RankUPUI");
    Tap("Popup_RankUPUI/okButton");
    Wait("Lobby_EnterRoomUI");
    Inspect("Lobby_EnterRoomUI");
    // The room screen is told directly of two supply keys, so the popup appears without having to
    // be earned in the battle.
    UIManager::FindUI<Lobby_EnterRoomUI>()->ResultSetting_SupplyKey(2);
    Wait("Popup_SupplyKeyAcquisition");
    Inspect("Popup_SupplyKeyAcquisition");
}

// The foe is alone on his side, so a single kill ends the round.
TEST_P(Looks, NoScreenOfARoundsEndCutsATextOrCoversAControl) {
    Puppet foe{standIn, "Wanderer"};
    Puppet mate{standIn, "Nightingale"};
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_TEAM}, {&foe, &mate});
    Kill(mate, foe.id());
    // Either banner will do, so the test does not depend on which colour the player's side was
    // given.
    RunUntil([] { return IsShown("redWon") || IsShown("blueWon"); });
    Inspect("round-end");
}

// The first puppet wins with one kill of the third and four of the second: 1 + 4 = 5, the
// condition. The second kills the player once, so the result shows different scores.
TEST_P(Looks, NoResultWithoutTeamsCutsATextOrCoversAControl) {
    Puppet foe{standIn, "Wanderer"};
    Puppet other{standIn, "Nightingale"};
    Puppet third{standIn, "Kestrel"};
    // Every player for himself, until one has five kills.
    StartOnlineBattle({.mode = EGameModeType::MODETYPE_SINGLE, .condition = 5}, {&foe, &other, &third});
    Kill(foe, third.id());
    Kill(other, me().Id);
    // The wait stands before the kill, so that the victim is alive each time; after the fifth kill
    // nobody is waited for, because the battle is over.
    for (int kill = 0; kill < 4; ++kill) {
        CatchUp();
        RunUntil([&] { return CharacterOf(other).Status.IsAlive(); });
        Kill(foe, other.id());
    }
    Wait("ResultUI");
    Inspect("ResultUI-single");
}

/// Popups that show what the player owns, is offered or has been sent, each with real data.
class PopupLooks : public Looks {
protected:
    /// Taps what opens a popup, looks at it, and closes it by the back key.
    void LookAtPopup(std::string_view way, std::string_view popup, std::string_view what = {}) {
        Tap(way);
        Wait(popup);
        // The loading popup may still lie over the one wanted, and would hide its controls from
        // the inspection.
        WaitUntilClosed("Popup_LoadingUI");
        // `what` tells apart several looks at one popup: Popup_Info with "weapon" gives
        // "Popup_Info-weapon", and without it the popup's own name is used.
        Inspect(what.empty() ? std::string{popup} : fmt::format("{}-{}", popup, what));
        Press(Key::Escape);
        // A popup still closing could catch the next tap, so the method returns only once it is
        // gone.
        WaitUntilClosed(popup);
    }
    // Searches the cells of the open list by item code and taps the named part of the first match,
    // so of two cells with one code the later is never tapped. The part has to exist in the cell;
    // a code that is not listed ends the journey with its name.
    void TapCell(std::string_view code, std::string_view part) {
        for (const Item_Inentory* cell : Shown("ScrollRect").GetComponentsInChildren<Item_Inentory>()) {
            if (cell->itemCode == code)
                return Tap(*cell->object().FindDescendant(part));
        }
        GiveUp(fmt::format("no cell shows {}", code));
    }
    // Like LookAtPopup, but the way in is a button of one cell. The code goes into the name, so
    // that one popup can be judged for several items.
    void LookAtCell(std::string_view code, std::string_view button, std::string_view popup) {
        TapCell(code, button);
        Wait(popup);
        Inspect(fmt::format("{}-{}", popup, code));
        Press(Key::Escape);
        WaitUntilClosed(popup);
    }
    /// Taps a tab or button of the open screen and inspects what it shows once it has settled.
    void TapAndInspect(std::string_view button, std::string_view what) {
        // The steps give the answer to the tap time to arrive before Inspect adds its own wait.
        Tap(button);
        Step(10);
        Inspect(what);
    }
    // Needs the main page in front with the menu closed. Unlike Look it leaves the screen open, so
    // that a test can go on inside it and leave with BackToTheMainPage.
    void OpenFromMenu(std::string_view button, std::string_view screen) {
        Tap("menuButton");
        Run(0.4f);
        Tap(fmt::format("menuPanel/{}", button));
        Wait(screen);
        WaitUntilClosed("Popup_LoadingUI");
        Run(0.4f);
    }
    // Presses back once, so any popup above the screen must be closed before the call, or the key
    // closes that instead.
    void BackToTheMainPage() {
        Press(Key::Escape);
        Run(0.3f);
        if (!IsOpen("Lobby_MainUI"))
            GiveUp("the back key leads elsewhere than the main page");
    }
};

// Each item given here is needed further down: A1111 is viewed and sold, A1112 recycled, B2003 and
// B2020 chosen for repurchase, and the web items 1040 and 1031 used. A code missing here would
// make TapCell give up.
TEST_P(PopupLooks, NoPopupOfTheShopOrTheInventoryCutsATextOrCoversAControl) {
    robin().sp = 1'234'567;
    robin().cash = 98'765;
    robin().AddItem("A1111", 15000).duration = 4000;
    robin().AddItem("A1112", 6);
    robin().AddItem("B2003", 15000);
    robin().AddItem("B2020", 15000);
    robin().webItems = {{1040, 15000, 3}, {1031, 15000, 1}};
    EnterLobby();

    OpenFromMenu("shopButton", "LobbyShopUI");
    LookAtPopup("oddsButton", "DrawProbabilityUI");
    Tap("weaponTab");
    Run(0.7f);
    LookAtPopup("A1113/buyButton", "Popup_Info", "weapon");
    Tap("characterTab");
    Run(0.7f);
    LookAtPopup("C0002/buyButton", "Popup_Info", "character");
    // Each filter has to be tapped before its item, which is then selected; the three together are
    // what the purchase of all is asked for. Naming std::pair in the first entry gives the list
    // its type, so the others need only braces.
    for (const auto& [filter, code] : {std::pair{"filter1", "B2003"}, {"filter3", "B2011"}, {"filter6", "B2023"}}) {
        Tap(filter);
        Tap(fmt::format("{}/selectButton", code));
    }
    Tap("statsButton");
    Inspect("LobbyShopUI-try-on");
    LookAtPopup("buyAllButton", "Popup_PurchaseAll");
    BackToTheMainPage();

    OpenFromMenu("inventoryButton", "InventoryUI");
    LookAtCell("A1111", "ViewButton", "Popup_Info");
    LookAtCell("A1111", "sellButton", "InventorySellPopup");
    LookAtCell("A1112", "recycleButton", "InventoryDestoryPopup");
    LookAtPopup("RepairButton", "InventoryRepairPopup");
    Tap("characterSide");
    Tap("costumeButton");
    Run(0.4f);
    // Both costumes are picked before the button is tapped, so the popup is judged with more than
    // one item chosen.
    for (const std::string_view code : {"B2003", "B2020"})
        TapCell(code, "ItemImage");
    LookAtPopup("repurchaseButton", "Popup_RepurchaseButton");
    Tap("itemButton");
    Run(0.4f);
    LookAtCell("1040", "UseButton", "Popup_ItemUse");
    LookAtCell("1031", "UseButton", "Popup_ColorCodeName");
    BackToTheMainPage();
}

// Mails, supply keys and a clan with members and an applicant are stored before the lobby is
// entered, so that each screen has something to show.
TEST_P(PopupLooks, NoPopupOfMailRewardsEventsOrClansCutsATextOrCoversAControl) {
    server::SendMail(standIn.server(), robin(), server::mail_kind::kAttendance, 204136);
    server::SendMail(standIn.server(), robin(), server::mail_kind::kDailyMission, 101113);
    server::SendMail(standIn.server(), robin(), server::mail_kind::kBattlePass, 201029, 3);
    robin().supplyKeys = 5;
    server::StoredClan& clan = server::FoundClan(standIn.server(), robin(), "Night Owls");
    clan.point = 50;
    clan.wins = 5;
    clan.losses = 2;
    clan.topic = "Training on Friday evenings, matches on Sundays";
    server::AddToClan(standIn.server(), clan, standIn.AccountOf("Nightingale"));
    server::AddToClan(standIn.server(), clan, standIn.AccountOf("Wanderer"), GradeInClan::GRADE_STEP);
    // An applicant is only an entry with the account's number and a date; he does not join as the
    // two members above do.
    clan.applicants.push_back({.usn = standIn.AccountOf("Kestrel").usn, .date = 20261228});
    // This clan is tapped by its name in the list on clanTab3 at the end of the test.
    server::FoundClan(standIn.server(), standIn.AccountOf("Wren"), "Bravo Company").point = 80;
    EnterLobby();

    OpenFromMenu("mailButton", "LobbyMailUI");
    Inspect("LobbyMailUI-mails");
    BackToTheMainPage();

    Tap("eventButton");
    Wait("Lobby_EventPageUI");
    Run(0.3f);
    // Goes through the page's own list of days to reach the first cell, as a bare name would not
    // say which day's button is meant.
    Tap(*UIManager::FindUI<Lobby_EventPageUI>()->dayCells().at(0)->object().FindDescendant("receiveButton"));
    Wait("Popup_RewardResultMessageUI");
    // Attendance and the supply box end in the same popup, so the names carry the source, and the
    // first must be closed before the second is waited for.
    Inspect("Popup_RewardResultMessageUI-attendance");
    Tap("Popup_RewardResultMessageUI/okButton");
    Tap("supplyBoxTab");
    Run(0.5f);
    Tap("openButton");
    Wait("Popup_RewardResultMessageUI");
    Inspect("Popup_RewardResultMessageUI-supply-box");
    Tap("Popup_RewardResultMessageUI/okButton");
    // Without coins to refill the board.
    Tap("refreshButton");
    Wait("Popup_SupplyBoxMessageUI");
    Inspect("Popup_SupplyBoxMessageUI");
    Tap("Popup_SupplyBoxMessageUI/okButton");
    BackToTheMainPage();

    LookAtPopup("discountButton", "Popup_Event");
    Tap("eventAttendanceButton");
    Wait("Popup_ExchangeEvent");
    Run(0.5f);
    Inspect("Popup_ExchangeEvent");
    Tap("exchangeTab");
    Inspect("Popup_ExchangeEvent-exchangeTab");
    // The coin message is pushed straight to the client as if the server had sent it, so no battle
    // has to be played for it.
    standIn.tcp.Push(QV_PLATFORM_EVENT_COIN_REWARD_ACK, I32(5), I32(120));
    Wait("Popup_WarhorseCoinGet");
    Inspect("Popup_WarhorseCoinGet");
    Tap("Popup_WarhorseCoinGet/okButton");
    // The coin popup lies on the exchange popup and was closed by its own button first, so this
    // key reaches the one below.
    Press(Key::Escape);
    WaitUntilClosed("Popup_ExchangeEvent");

    OpenFromMenu("clanButton", "LobbyClanUI");
    Step(10);
    Inspect("LobbyClanUI-info");
    for (const std::string_view tab : {"clanTab2", "clanTab3", "clanTab4", "clanTab5"}) {
        TapAndInspect(tab, fmt::format("LobbyClanUI-{}", tab));
    }
    // The loop above ended on clanTab5, while the other clan's name is listed on this tab.
    Tap("clanTab3");
    Step(10);
    TapText("Bravo Company");
    Step(10);
    Wait("Popup_SelectClanInfoUI");
    Inspect("Popup_SelectClanInfoUI");
}

/// Gives an account a rank, a country, an emblem, a title and a career of battles, as a veteran has.
void MakeVeteran(server::Account& account, int seed) {
    // The figures follow from the seed alone, so every run shows the same ranking. Seeds are
    // expected to be zero or more, since a negative one would give a negative index into these
    // tables.
    constexpr int kEmblems[] = {12, 33, 53, 94};
    constexpr int kTitles[] = {2012, 2031, 2053};
    // The remainder is taken before the sum, which keeps the rank between 5 and 54: seed 20 gives
    // 5 + 60 % 50 = 15.
    account.rank = 5 + seed * 3 % 50;
    account.country = seed % 6 + 1;
    account.mainEmblem = kEmblems[seed % 4];
    account.mainTitle = kTitles[seed % 3];
    // An account that never played has no character, and the career below needs one. Its serial is
    // stored so that mainCharacter() finds it.
    if (!account.mainCharacter())
        account.mainCharacterSerial = account.AddCharacter(0).ig_usn;
    QV_CHARACTER& career = *account.mainCharacter();
    // The player's own lies within the rank's bar; the others only fill the ranking.
    career.exp = seed == 0 ? 5'000 : 40'000 + seed * 7'919 % 90'000;
    // The fixed first terms keep every count above zero, so a rate made from them never divides by
    // zero: seed 0 has 30 wins, 20 losses, 400 kills and 300 deaths.
    career.win = 30 + seed * 13 % 170;
    career.lose = 20 + seed * 7 % 120;
    career.kill = 400 + seed * 37 % 2'000;
    career.death = 300 + seed * 29 % 1'500;
}

TEST_P(PopupLooks, NoCommunityScreenOfAFullClanNorTheBattlePassOfAVeteranCutsATextOrCoversAControl) {
    constexpr std::string_view kNames[] = {"Nightingale", "Wanderer", "Kestrel", "Wren",     "Harrier",
                                           "Osprey",      "Merlin",   "Lapwing", "Bittern",  "Sandpiper",
                                           "Plover",      "Curlew",   "Dunlin",  "Godwit",   "Redshank",
                                           "Skylark",     "Siskin",   "Linnet",  "Starling", "Fieldfare"};
    server::StoredClan& clan = server::FoundClan(standIn.server(), robin(), "Night Owls");
    clan.point = 1'250;
    clan.wins = 48;
    clan.losses = 21;
    clan.topic = "Training on Friday evenings, matches on Sundays. Bring a headset.";
    // Twenty accounts get the seeds 1 to 20, leaving 0 to the player. The first nine join the
    // clan, which makes ten with its founder, and Wanderer, at index 1, gets the other grade.
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        server::Account& account = standIn.AccountOf(std::string{kNames[i]});
        MakeVeteran(account, i + 1);
        if (i < 9)
            server::AddToClan(standIn.server(), clan, account,
                              i == 1 ? GradeInClan::GRADE_STEP : GradeInClan::GRADE_REGULAR);
    }
    MakeVeteran(robin(), 0);
    clan.applicants.push_back({.usn = standIn.AccountOf("Siskin").usn, .date = 20261228});
    clan.applicants.push_back({.usn = standIn.AccountOf("Linnet").usn, .date = 20261227});
    server::FoundClan(standIn.server(), standIn.AccountOf("Starling"), "Bravo Company").point = 2'400;
    server::FoundClan(standIn.server(), standIn.AccountOf("Linnet"), "Lantern Street Irregulars").point = 800;
    server::SendMail(standIn.server(), robin(), server::mail_kind::kAttendance, 204136);
    server::SendMail(standIn.server(), robin(), server::mail_kind::kDailyMission, 101113);
    server::SendMail(standIn.server(), robin(), server::mail_kind::kBattlePass, 201029, 3);
    // Both connect, as a request needs a sender who is online; they are named for how they are to
    // stand in the friend list later.
    Puppet online{standIn, "Harrier"};
    Puppet offline{standIn, "Osprey"};
    EnterLobby();

    OpenFromMenu("friendButton", "LobbyFriendsUI");
    // Judged before the requests are sent, while the list is still empty.
    Inspect("community-friends-none");
    online.Send(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, "Robin");
    offline.Send(QV_MESSENGER_EX_PROPOSE_FRIEND_REQ, "Robin");
    TapAndInspect("tab3", "community-friends-requests");
    // One tap for each of the two requests.
    Tap("acceptButton");
    Tap("acceptButton");
    Step(10);
    // Leaves only after being accepted, so the list shows one friend who is there and one who is
    // not.
    offline.Disconnect();
    TapAndInspect("tab1", "community-friends");
    BackToTheMainPage();

    // Sent before the chat is opened, so that both its tabs have a line to show.
    online.Send(QV_CHATINCHANNELALL_REQ, U8(0), "Anyone up for a round on the cargo ship?");
    online.Send(QV_MESSENGER_EX_WHISPER_REQ, U8(0), "Robin", "Join my room when you are ready");
    Step(10);
    TapAndInspect("defultChattingBox", "community-chat");
    TapAndInspect("whisperTab", "community-chat-whispers");
    Tap("chatCloseButton");
    Run(0.3f);

    OpenFromMenu("mailButton", "LobbyMailUI");
    Inspect("community-mail");
    BackToTheMainPage();

    OpenFromMenu("rankButton", "RankingUI");
    Step(10);
    Inspect("community-ranking");
    for (const std::string_view tab : {"winsTab", "kdaTab"}) {
        TapAndInspect(tab, fmt::format("community-ranking-{}", tab));
    }
    BackToTheMainPage();

    OpenFromMenu("clanButton", "LobbyClanUI");
    Step(10);
    Inspect("community-clan-home");
    // The order matters: recordButton is reached through the page that clanTab2 opens.
    constexpr std::pair<std::string_view, std::string_view> kClanWalk[] = {
        {"clanTab1", "community-clan-members"},    {"clanTab2", "community-clan-record-intro"},
        {"recordButton", "community-clan-record"}, {"clanTab3", "community-clan-ranking"},
        {"clanTab4", "community-clan-clanTab4"},   {"clanTab5", "community-clan-clanTab5"}};
    for (const auto& [button, what] : kClanWalk)
        TapAndInspect(button, what);
    BackToTheMainPage();

    OpenFromMenu("battlePassButton", "Lobby_BattlePass");
    Step(10);
    Inspect("battle-pass-progress");
    TapAndInspect("spTab", "battle-pass-progress-sp");
}

// Here another account founds the clan and the player merely joins, so the clan page has to show
// the member's version rather than the master's.
TEST_P(PopupLooks, NoClanScreenOfAPlainMemberCutsATextOrCoversAControl) {
    constexpr std::string_view kNames[] = {"Nightingale", "Wanderer", "Kestrel", "Wren", "Harrier"};
    server::Account& master = standIn.AccountOf("Nightingale");
    MakeVeteran(master, 1);
    server::StoredClan& clan = server::FoundClan(standIn.server(), master, "Night Owls");
    clan.point = 1'250;
    clan.wins = 48;
    clan.losses = 21;
    clan.topic = "Training on Friday evenings, matches on Sundays. Bring a headset.";
    // Starts at 1, because the name at 0 is the founder, who is in the clan already.
    for (int i = 1; i < static_cast<int>(std::size(kNames)); ++i) {
        server::Account& account = standIn.AccountOf(std::string{kNames[i]});
        MakeVeteran(account, i + 1);
        server::AddToClan(standIn.server(), clan, account,
                          i == 1 ? GradeInClan::GRADE_STEP : GradeInClan::GRADE_REGULAR);
    }
    MakeVeteran(robin(), 0);
    server::AddToClan(standIn.server(), clan, robin());
    server::FoundClan(standIn.server(), standIn.AccountOf("Starling"), "Bravo Company").point = 2'400;
    EnterLobby();

    OpenFromMenu("clanButton", "LobbyClanUI");
    Step(10);
    // Makes sure that the page judged is really the member's; otherwise the looks that follow
    // would repeat those of the master.
    if (IsShown("masterTaps") || !IsShown("normalPage"))
        GiveUp("a plain member sees the master's controls");
    Inspect("community-member-clan-home");
    for (const std::string_view tab : {"clanTab1", "clanTab2", "clanTab3"}) {
        TapAndInspect(tab, fmt::format("community-member-clan-{}", tab));
    }
    // The loop ended on clanTab3, and the record button belongs to clanTab2.
    Tap("clanTab2");
    TapAndInspect("recordButton", "community-member-clan-record");
}

// Two puppets act on the player from outside: one invites him to a clan and to a room, the other
// sits in his room to be looked at and removed.
TEST_P(PopupLooks, NoPopupOfAnotherPlayerCutsATextOrCoversAControl) {
    constexpr int kLifelineIII = 53;
    constexpr int kTitle = 2053;
    Puppet captain{standIn, "Kestrel"};
    Puppet guest{standIn, "Nightingale"};
    server::FoundClan(standIn.server(), captain.account(), "Alpha Wolves");
    // The title that the tutorial gives, which the room shows on the player's slot.
    constexpr int kReadyForDuty = 390;
    robin().mainTitle = kReadyForDuty;
    EnterLobby();

    captain.Send(QV_CLAN_INVITE_REQ, standIn.clientPlayer().id);
    Wait("Popup_Clan_Invite");
    Inspect("Popup_Clan_Invite");
    Press(Key::Escape);
    WaitUntilClosed("Popup_Clan_Invite");
    // The notice only tells the client, so the emblem is also entered in the account with the same
    // number and time, to keep both sides in agreement.
    standIn.clientAccount().emblems.push_back({.define_id = kLifelineIII, .timeleft = 30});
    standIn.clientPlayer().Notify(QV_EMBLEM_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(kLifelineIII), I32(30));
    Wait("Popup_Emblem_TItle_RewardUI");
    Inspect("Popup_Emblem_TItle_RewardUI-emblem");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    // Emblem and title share one popup. The emblem's was dismissed just before, or the wait below
    // could be met by it.
    standIn.clientPlayer().Notify(QV_TITLE_ACQUIRE_NOTICE, Unused<std::uint8_t>(), I32(kTitle), I32(30));
    Wait("Popup_Emblem_TItle_RewardUI");
    Inspect("Popup_Emblem_TItle_RewardUI-title");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");

    CreateRoom(captain, {.name = "Night shift on the cargo ship"});
    // The inviter's room has to exist by now, as the invitation leads to it.
    captain.Send(QV_INVITATION_REQ, standIn.clientPlayer().id, std::string("Come and play, we need one more"));
    RunUntil([] { return IsShown("invitePopupUI"); });
    Inspect("invitation-notice");
    Tap("invitePopupUI");
    Wait("Popup_InviteMessageUI");
    Inspect("Popup_InviteMessageUI");
    Press(Key::Escape);
    WaitUntilClosed("Popup_InviteMessageUI");

    OpenRoom({.mode = EGameModeType::MODETYPE_TEAMSLAYER}, {&guest});
    Step(10);
    Inspect("Lobby_EnterRoomUI-members");
    // Tapping the name in the room brings up what can be done with that member; it is done anew
    // for each of the two popups.
    TapText("Nightingale");
    LookAtPopup("profileButton", "Popup_UserProfileUI");
    TapText("Nightingale");
    LookAtPopup("kickButton", "Popup_SelectForcedExitUI");
    Tap("commonActions/inviteButton");
    Wait("Popup_InviteUI");
    Step(6);
    Inspect("Popup_InviteUI");
}

/// Each map's battle in English at 16:9, for what the map itself puts on the screen.
class MapLooks : public BattleJourney, public testing::WithParamInterface<MAP_INDEX> {};

// Does not use InForm, so neither width nor language is changed here, and overlapping controls are
// not looked for.
TEST_P(MapLooks, TheBattleScreenCutsNoText) {
    StartTraining(3, GetParam());
    Run(0.6f);
    Shot(fmt::format("map-{}", static_cast<int>(GetParam())));
    EXPECT_THAT(Window::CutTexts(), testing::IsEmpty());
}

// Eleven maps, one test each. The number of the map serves as the name of the test and of its
// picture.
INSTANTIATE_TEST_SUITE_P(
    Maps, MapLooks,
    testing::Values(MAP_INDEX::MAP_MISSILE, MAP_INDEX::MAP_DESERTCAMP, MAP_INDEX::MAP_SHANGHAI, MAP_INDEX::MAP_NERVEGAS,
                    MAP_INDEX::MAP_TOY, MAP_INDEX::MAP_WAREHOUSE, MAP_INDEX::MAP_REPAIRCENTER, MAP_INDEX::MAP_CARGOSHIP,
                    MAP_INDEX::MAP_CLASSICDESERTCAMP, MAP_INDEX::MAP_CLASSICSHANGHAI, MAP_INDEX::MAP_SNIPER_VALLEY),
    [](const testing::TestParamInfo<MAP_INDEX>& map) { return std::to_string(static_cast<int>(map.param)); });

const auto kFormName = [](const testing::TestParamInfo<Form>& form) { return NameOf(form.param); };
// Forms() is evaluated while the tests are registered, so the environment variable has to be set
// before the program starts. With eleven tests in the three suites, the short list gives 33 runs
// and the full one 132.
INSTANTIATE_TEST_SUITE_P(Forms, FirstLooks, testing::ValuesIn(Forms()), kFormName);
INSTANTIATE_TEST_SUITE_P(Forms, Looks, testing::ValuesIn(Forms()), kFormName);
INSTANTIATE_TEST_SUITE_P(Forms, PopupLooks, testing::ValuesIn(Forms()), kFormName);

} // namespace
} // namespace corvane
