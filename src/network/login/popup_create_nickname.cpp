/*
 * Has a nickname checked and then creates or changes it. The check sends the typed name, and
 * NicknameCheckAck joins the server's answer with the local rules into one result, of which only
 * Success opens the way to confirming. What confirming does depends on isItem, set at the opening:
 * without it a message saves the name and CreateAck puts it into the account record, with it the
 * nickname item is used.
 */
#include "network/login/popup_create_nickname.h"

#include "engine/core/world.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/inventory/item_requests.h"
#include "network/login/nickname_rules.h"
#include "network/send.h"
#include "network/title/core.h"
#include "network/title/network_title.h"

namespace corvane {
namespace {

constexpr TextId kUnusable{2003};
constexpr TextId kCreateTitle{2006};
constexpr TextId kTaken{2007};
constexpr TextId kNotSaved{2018};
constexpr TextId kChangeTitle{2603};

const Vec2 kInfoPosition{0, -69};
const Vec2 kInfoBelowItemNotice{0, -127};
const Vec2 kAloneInRow{0, 0};
const Vec2 kRightInRow{150, 0};
const Vec2 kLeftInRow{-150, 0};

} // namespace

REGISTER_COMPONENT(Popup_Create_Nickname);

void Popup_Create_Nickname::OnCreate() {
    UIBase::OnCreate();
    Bind(Check_success, "Check_success");
    Bind(Check_failed, "Check_failed");
    Bind(Check_not, "Check_not");
    Bind(inputfield, "inputfield");
    Bind(failed_text, "failed_text");
    Bind(Title, "Title");
    Bind(Yellowinfo, "Yellowinfo");
    Bind(info, "info");
    Bind(ConfitmButton, "createButton");
    Bind(CancleButton, "cancelButton");
    Bind(exitButton, "exitButton");
    BindClick("checkButton", &Popup_Create_Nickname::OnClick_NicknameCheck);
    BindClick("createButton", &Popup_Create_Nickname::OnClick_Create);
    BindClick("cancelButton", &Popup_Create_Nickname::OnCloseButton);
    BindClick("exitButton", &Popup_Create_Nickname::OnClick_Exit);
}

void Popup_Create_Nickname::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    const Args* given = args.As<Args>();
    // Set at every opening, so that an earlier change by item does not carry over. Without
    // arguments this is the creation of a name.
    isItem = given && given->isItem;
    if (given)
        Caller = given->caller;
    Arrange();

    inputfield->SetText("");
    // Forgets the last check, so that a reopened popup does not accept the name that passed
    // before.
    nickname_checked = false;
    check_before_nickname.clear();
    ShowResult(std::nullopt);
}

// For a creation the confirm button stands alone at x 0 and exitButton is offered. With the item,
// cancel takes x -150, confirm moves to x 150 and exitButton goes.
void Popup_Create_Nickname::Arrange() {
    Title->SetText(isItem ? GetLanguageText(kChangeTitle, Capitals::Yes) : GetLanguageText(kCreateTitle));
    Yellowinfo->SetActive(isItem);
    info->SetPosition(isItem ? kInfoBelowItemNotice : kInfoPosition);
    ConfitmButton->SetPosition(isItem ? kRightInRow : kAloneInRow);
    CancleButton->SetPosition(kLeftInRow);
    CancleButton->object().SetActive(isItem);
    exitButton->SetActive(!isItem);
}

// Sets create_ready together with the marks, so a result of nothing or Not_yet also takes back an
// earlier Success. Nothing hides all three marks.
void Popup_Create_Nickname::ShowResult(std::optional<CreateNickType> result) {
    create_ready = result == CreateNickType::Success;
    Check_success->SetActive(create_ready);
    Check_failed->SetActive(result == CreateNickType::Already || result == CreateNickType::Invailid);
    Check_not->SetActive(result == CreateNickType::Not_yet);
}

void Popup_Create_Nickname::OnClick_NicknameCheck() {
    nickname_checked = true;
    // NicknameCheckAck judges this copy, so it is taken before the request leaves. Clearing the
    // result below keeps the create button without effect until the answer is in.
    check_before_nickname = inputfield->text();
    ShowResult(std::nullopt);
    SendToGameServer(QV_CHECKOVERLAPNICKNAME_REQ, check_before_nickname);
    UIManager::OpenWaiting();
}

void Popup_Create_Nickname::NicknameCheckAck(bool isTaken) {
    nickname_checked = true;
    // The answer is about the name that was sent, whatever the field holds by now.
    if (const std::optional<std::string> fault = FindNicknameFault(check_before_nickname)) {
        // A local fault comes before the server's verdict, so a taken name that also breaks a rule
        // shows the rule. For "ab!" the second line reads "[!]".
        failed_text->SetText(GetLanguageText(kUnusable) + " \n[" + *fault + "]");
        ShowResult(CreateNickType::Invailid);
    } else if (isTaken) {
        failed_text->SetText(GetLanguageText(kTaken));
        ShowResult(CreateNickType::Already);
    } else {
        ShowResult(CreateNickType::Success);
    }
}

void Popup_Create_Nickname::OnClick_Create() {
    const std::string nickname = inputfield->text();
    // A check holds for one exact spelling: after "Anna" was checked, "anna" in the field gives
    // Not_yet. That clears create_ready too, so typing "Anna" back needs a new check.
    if (!nickname_checked || nickname != check_before_nickname) {
        ShowResult(CreateNickType::Not_yet);
        return;
    }
    if (!create_ready)
        return;
    if (isItem) {
        ChangeByItem(nickname);
    } else {
        SendToGameServer(QV_SAVENICKNAME_REQ, nickname);
        UIManager::OpenWaiting();
    }
}

void Popup_Create_Nickname::ChangeByItem(const std::string& nickname) {
    if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
        UIManager::OpenLoadingUI(LoadingType::Loading);
    ItemRequests::Use(kNicknameItem, Caller ? &Caller->object() : nullptr, nickname);
}

void Popup_Create_Nickname::CreateAck(bool isSaved, std::string nickname) {
    if (!isSaved) {
        UIManager::CloseWaiting();
        UIManager::OpenTextUI(kCreateTitle, kNotSaved);
        return;
    }
    MyAccount().nick = std::move(nickname);
    // The balance request belongs to the title's login and is sent only while a Network_Title
    // exists; elsewhere a saved name just updates the record.
    if (World::FindComponent<Network_Title>())
        Network_Title::GameServer_CheckBalance_Req();
}

void Popup_Create_Nickname::OnClick_Exit() {
    Core::QuitGame();
}

void Popup_Create_Nickname::OnCloseButton() {
    // This sends the nickname from the account record, not the text in the field.
    if (UIManager::IsOpen(eUItype::InventoryUI))
        SendToGameServer(QV_PLATFORM_NICKNAME_SEND_REQ, MyAccount().nick);
    OnClose();
}

} // namespace corvane
