/*
 * Creates, finds, opens, closes and destroys screens through one list, uiList_, held by a single
 * manager on the canvas. Opening goes from OpenUI to OpenOverlappingUI, which reuses a hidden
 * instance or has CreateUI build one from its template, then records it in the lobby history and
 * calls its OnOpen. The message, notice and loading popups skip that path and are handed new
 * contents directly. Separately, PrepareUI queues templates that Update reads some frames later.
 * Destroyed screens can linger in the list, so lookups filter them through Exists.
 */
#include "foundation/screens/ui_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/ui/translator.h"
#include "foundation/helpers/extensions.h"
#include "foundation/popups/notice_ui.h"
#include "foundation/popups/text_ui.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/lobby_roles.h"

#include <algorithm>

namespace corvane {
namespace {

constexpr std::string_view kCanvas = "Canvas";
/// The frames between asking for a screen to be prepared and reading its template: the one that shows the page that
/// asked, and the next.
constexpr std::uint64_t kFramesBeforePreparing = 2;

// A screen counts as gone once its object is doomed, although the pointer is still valid until the
// frame ends.
bool Exists(const UIBase* screen) {
    return screen && !screen->object().isDoomed();
}

/// Empty for a number outside every range.
std::string_view FolderOf(eUItype type) {
    if (UIManager::IsLobbyUI(type))
        return "Lobby";
    if (UIManager::IsInGameUI(type))
        return "InGame";
    if (UIManager::IsPopUpUI(type))
        return "PopUp";
    return UIManager::IsRUI(type) ? "RUI" : "";
}

// The folder must not be empty, so callers test FolderOf before they build a path.
std::string TemplatePath(eUItype type) {
    return fmt::format("UI/{}/{}", FolderOf(type), NameOf(type));
}

bool StandsOnMainCanvas(eUItype type) {
    return UIManager::IsLobbyUI(type) || UIManager::IsInGameUI(type) || type == eUItype::TitleUI;
}

// GetUI creates the main lobby screen hidden if it does not exist yet, so a page can ask for the
// character before that screen was ever opened.
void ShowCharacterOn(PageState page) {
    if (auto* stage = dynamic_cast<LobbyCharacterStage*>(UIManager::GetUI(eUItype::Lobby_MainUI)))
        stage->CharacterObjSetting(page);
}

/// The standard popups take new contents while they are open, and stay out of the history.
void OpenAnew(eUItype type, const UIArgs& args) {
    // OnOpen is called directly because OpenUI would not pass the new contents to a popup that is
    // already open.
    if (UIBase* popup = UIManager::GetUI(type))
        popup->OnOpen(args);
}

std::string TranslateCaption(int id, bool capitals) {
    return TLanguageManager::GetText(TextId{id}, capitals ? Capitals::Yes : Capitals::No);
}

} // namespace

REGISTER_COMPONENT(UIManager);

UIManager& UIManager::instance() {
    // The pointer is set by Created, so this relies on Created having run by the time Instantiate
    // returns.
    if (!instance_)
        Instantiate(kCanvas);
    return *instance_;
}

void UIManager::Created() {
    // The first manager stays the registered one; a later canvas does not replace it.
    if (!instance_)
        instance_ = this;
    object().SetName(std::string{kCanvas});
    object().KeepAcrossScenes();
    Bind(MainCanvas, "MainCanvas");
    Bind(DynamicCanvas, "DynamicCanvas");
    Bind(characterCamera, "characterCamera");
    Translator::Connect(TranslateCaption, &TLanguageManager::AllTexts);
}

UIBase* UIManager::OpenUI(eUItype type, const UIArgs& args) {
    if (!IsOpen(type))
        return OpenOverlappingUI(type, args);
    // The screen is already open, so its OnOpen is not called and the arguments are dropped. All
    // that happens is that the character moves back to the page, for those pages that show it.
    ReturnToCharacterPage(type);
    return nullptr;
}

UIBase* UIManager::OpenOverlappingUI(eUItype type, const UIArgs& args) {
    std::vector<UIBase*> hidden = InstancesOf(type);
    std::erase_if(hidden, [](const UIBase* screen) { return screen->isOpen(); });
    // Among several hidden instances the most recently created one is reused.
    UIBase* screen = hidden.empty() ? CreateUI(type) : hidden.back();
    if (screen) {
        // The history and the top bar are brought up to date before OnOpen, so a screen's own
        // OnOpen already sees itself as frontLobbyUI and can still change the bar.
        AddUIList(type);
        screen->OnOpen(args);
    }
    return screen;
}

UIBase* UIManager::GetUI(eUItype type) {
    if (UIBase* screen = FindUI(type))
        return screen;
    UIBase* screen = CreateUI(type);
    if (screen)
        screen->object().SetActive(false);
    return screen;
}

void UIManager::PrepareUI(eUItype type) {
    // Without a manager nothing is queued, and no canvas is made for it. A screen that exists,
    // even hidden, has nothing left to prepare.
    if (!instance_ || FolderOf(type).empty() || FindUI(type))
        return;
    UIManager& manager = *instance_;
    manager.preparing_.push_back({type, Time::frame()});
    // While a scene loads, up to its controllers' start, the loading screen covers the frame: what is asked for then is
    // read at once, with whatever waits.
    if (LoadSceneManager::isLoading())
        manager.ReadAsked(manager.preparing_.size());
}

void UIManager::Update() {
    // Reading a template for the first time waits for Qt to compile it, some milliseconds for a popup, which the frame
    // that shows the page asking should not pay. Asked for between frames, the next frame is that one, so the frame
    // after it reads the template. Those asked for together are read together, so that the order in which they are
    // made stays.
    const auto waiting = std::ranges::find_if(
        preparing_, [](const Preparing& asked) { return Time::frame() < asked.askedInFrame + kFramesBeforePreparing; });
    ReadAsked(static_cast<std::size_t>(waiting - preparing_.begin()));
}

void UIManager::ReadAsked(std::size_t count) {
    if (count == 0)
        return;
    // The due entries leave the queue before any template is read, so the loop below does not
    // depend on preparing_ staying unchanged.
    std::vector<Preparing> due(preparing_.begin(), preparing_.begin() + static_cast<std::ptrdiff_t>(count));
    preparing_.erase(preparing_.begin(), preparing_.begin() + static_cast<std::ptrdiff_t>(count));
    for (const Preparing& asked : due) {
        // The screen may have been created while it waited, which makes preparing it pointless.
        if (FindUI(asked.type))
            continue;
        if (const Template* source = Template::Load(TemplatePath(asked.type), Need::Optional))
            source->Prepare();
    }
}

UIBase* UIManager::FindUI(eUItype type) {
    if (!instance_)
        return nullptr;
    // The list is in order of creation, so with several instances this gives the oldest one that
    // still exists.
    for (UIBase* screen : instance_->uiList_) {
        if (Exists(screen) && screen->type() == type)
            return screen;
    }
    return nullptr;
}

bool UIManager::IsOpen(eUItype type) {
    const UIBase* screen = FindUI(type);
    return screen && screen->isOpen();
}

std::vector<UIBase*> UIManager::GetUIGroupList(eUIGroup group) {
    if (!instance_)
        return {};
    std::vector<UIBase*> screens(instance_->uiList_.begin(), instance_->uiList_.end());
    std::erase_if(screens,
                  [group](const UIBase* screen) { return !Exists(screen) || !IsInGroup(screen->type(), group); });
    return screens;
}

void UIManager::CloseUI(eUItype type) {
    for (UIBase* screen : InstancesOf(type)) {
        // InstancesOf returns a copy, and one screen's OnClose may destroy another in it, so each
        // is checked again just before its turn.
        if (Exists(screen))
            screen->OnClose();
    }
}

void UIManager::CloseUI(eUIGroup group) {
    // The list is a copy, because a screen that closes may create and destroy others.
    for (UIBase* screen : GetUIGroupList(group)) {
        if (Exists(screen))
            screen->OnClose();
    }
}

void UIManager::DestroyUI(eUItype type) {
    // Destroys one instance, the oldest; further instances made by OpenOverlappingUI stay.
    if (UIBase* screen = FindUI(type))
        screen->object().Destroy();
}

void UIManager::DestroyAll() {
    // This must come before ClearAll, because the screens to destroy are found through uiList_,
    // which ClearAll empties.
    DestroyAllBut({});
    instance().nowUI.clear();
    instance().preparing_.clear();
    ClearAll();
    Template::UnprepareAll();
}

void UIManager::DestroyAllBut(std::initializer_list<eUItype> kept) {
    for (UIBase* screen : GetUIGroupList(eUIGroup::All)) {
        if (std::ranges::find(kept, screen->type()) == kept.end())
            screen->object().Destroy();
    }
}

void UIManager::ClearAll() {
    instance().uiList_.clear();
}

void UIManager::RefreshResource() {
    for (UIBase* screen : InstancesOf(eUItype::LoginUI))
        screen->object().Destroy();
}

void UIManager::OpenTextUI(TextId title, TextId text, TextUIType type, ButtonCallback callback) {
    OpenTextUI(TLanguageManager::GetText(title), TLanguageManager::GetText(text), type, std::move(callback));
}

void UIManager::OpenTextUI(std::string title, std::string text, TextUIType type, ButtonCallback callback) {
    // In this one-button form a callback is kept for the Netwrok kind alone; with other kinds it
    // is dropped without a word. The two-button form below keeps its callback regardless.
    if (type != TextUIType::Netwrok)
        callback = nullptr;
    OpenAnew(eUItype::TextUI, UIArgs{TextUI::Args{std::move(title), std::move(text), std::move(callback)}});
}

void UIManager::OpenTextUI(TextId title, TextId text, std::string okLabel, std::string cancelLabel,
                           ButtonCallback callback) {
    OpenTextUI(TLanguageManager::GetText(title), TLanguageManager::GetText(text), std::move(okLabel),
               std::move(cancelLabel), std::move(callback));
}

void UIManager::OpenTextUI(std::string title, std::string text, std::string okLabel, std::string cancelLabel,
                           ButtonCallback callback) {
    TextUI::Labels labels{std::move(okLabel), std::move(cancelLabel)};
    OpenAnew(eUItype::TextUI,
             UIArgs{TextUI::Args{std::move(title), std::move(text), std::move(callback), std::move(labels)}});
}

void UIManager::OpenNoticeUI(TextId title, TextId text) {
    OpenNoticeUI(TLanguageManager::GetText(title), TLanguageManager::GetText(text));
}

void UIManager::OpenNoticeUI(std::string title, std::string text) {
    OpenAnew(eUItype::NoticeUI, UIArgs{NoticeUI::Args{std::move(title), std::move(text)}});
}

void UIManager::OpenLoadingUI(LoadingType type) {
    OpenAnew(eUItype::Popup_LoadingUI, UIArgs{type});
}

eUItype UIManager::frontLobbyUI() {
    return instance().nowUI.empty() ? eUItype::None : instance().nowUI.back();
}

bool UIManager::RemoveFromHistory(eUItype type) {
    std::vector<eUItype>& history = instance().nowUI;
    // The search runs from the oldest entry and one entry goes per call: removing A from A, B, A
    // leaves B, A.
    const auto entry = std::ranges::find(history, type);
    if (entry == history.end())
        return false;
    history.erase(entry);
    return true;
}

eUItype UIManager::TypeNamedAfter(const std::type_info& screenClass) {
    const std::optional<eUItype> type = Extensions::ToEnum<eUItype>(TypeName(screenClass));
    if (!type)
        Log::Warning("no screen is named after the class {}", TypeName(screenClass));
    // The None fallback lets a class without a matching name still compile and run. TypeOf stores
    // the result in a static, so the warning comes once per class rather than at each call.
    return type.value_or(eUItype::None);
}

std::vector<UIBase*> UIManager::InstancesOf(eUItype type) {
    std::vector<UIBase*> screens = GetUIGroupList(eUIGroup::All);
    std::erase_if(screens, [type](const UIBase* screen) { return screen->type() != type; });
    return screens;
}

UIBase* UIManager::AddToCanvas(Object& canvas, Object& screen) {
    if (screen.parent() != &canvas)
        screen.SetParent(&canvas);
    // Instances carry the template's name without the "(Clone)" suffix.
    screen.SetName(Replace(screen.name(), "(Clone)", ""));
    return screen.GetComponent<UIBase>();
}

UIBase* UIManager::CreateUI(eUItype type) {
    if (FolderOf(type).empty())
        return nullptr;
    UIManager& manager = instance();
    const std::string path = TemplatePath(type);
    Object& canvas = *(StandsOnMainCanvas(type) ? manager.MainCanvas : manager.DynamicCanvas);
    Object* root = Instantiate(path, &canvas);
    if (!root)
        return nullptr;
    UIBase* screen = AddToCanvas(canvas, *root);
    if (!screen) {
        Log::Warning("template \"{}\" names no screen class", path);
        // The object was already instantiated, so it has to be destroyed here or it would stay on
        // the canvas without an entry in the list.
        root->Destroy();
        return nullptr;
    }
    // The type is set and the screen listed before OnCreate runs, so that FindUI can already find
    // the screen by type from inside its own OnCreate.
    screen->type_ = type;
    // Entries of destroyed screens are cleared out here, at the next creation, which keeps the
    // list from growing with each screen made and destroyed.
    std::erase_if(manager.uiList_, [](const UIBase* known) { return !Exists(known); });
    manager.uiList_.push_back(screen);
    screen->OnCreate();
    return screen;
}

void UIManager::AddUIList(eUItype type) {
    // OpenOverlappingUI has found or created the main screen before this runs, so the lookup in
    // ShowCharacterOn finds it and does not create a second one.
    if (type == eUItype::Lobby_MainUI)
        ShowCharacterOn(PageState::MainLobby);
    // Popups, battle screens and the like stay out of the history and leave the top bar alone.
    if (!IsLobbyUI(type))
        return;
    instance().nowUI.push_back(type);
    // A top bar that is closed or not yet created is neither opened nor arranged; the screen still
    // enters the history.
    if (auto* topBar = dynamic_cast<LobbyTopBar*>(FindUI(eUItype::LobbyTopUI)); topBar && IsOpen(eUItype::LobbyTopUI))
        topBar->ArrangeFor(type);
}

void UIManager::ReturnToCharacterPage(eUItype type) {
    if (type == eUItype::LobbyShopUI) {
        ShowCharacterOn(PageState::Shop);
    } else if (type == eUItype::Popup_UserProfileUI) {
        ShowCharacterOn(PageState::Profile);
    } else if (type == eUItype::InventoryUI) {
        ShowCharacterOn(PageState::Inventory);
        // No OnOpen runs for an inventory that is already open, so a waiting popup is closed here
        // instead.
        CloseWaiting();
    }
}

} // namespace corvane
