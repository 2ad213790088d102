#pragma once

#include "foundation/popups/popup_kinds.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// The one registry of screens: it creates each on first use, opens and closes it, and keeps the lobby's history.
/// It sits on the resource "Canvas", which outlives scenes. docs/foundation.md shows how it is used.
class UIManager final : public Component {
public:
    /// Makes the canvas if there is none yet.
    static UIManager& instance();

    /// Shows a screen, creating it if need be. Gives nothing when it is open already, or cannot be created.
    static UIBase* OpenUI(eUItype type, const UIArgs& args = {});
    template <class T>
    static T* OpenUI() {
        return dynamic_cast<T*>(OpenUI(TypeOf<T>()));
    }
    template <class T>
    static T* OpenUI(typename T::Args args) {
        return dynamic_cast<T*>(OpenUI(TypeOf<T>(), UIArgs{std::move(args)}));
    }
    /// Opens the screen unless it is open, and gives it either way.
    template <class T>
    static T* EnsureOpen() {
        return IsOpen<T>() ? FindUI<T>() : OpenUI<T>();
    }
    /// Opens a further instance when every instance is open.
    static UIBase* OpenOverlappingUI(eUItype type, const UIArgs& args = {});

    /// The screen, open or not; one that does not exist yet is created hidden.
    static UIBase* GetUI(eUItype type);
    template <class T>
    static T* GetUI() {
        return dynamic_cast<T*>(GetUI(TypeOf<T>()));
    }
    /// Lets a screen that does not exist yet make its widgets in the coming frames' spare time, so that its first
    /// opening is quicker. None of its objects or components exist before it is created. The latest asked for is made
    /// first. Its template is read two frames later, so that the page that asks opens without waiting for it, but
    /// at once while a scene loads, behind the loading screen.
    static void PrepareUI(eUItype type);
    /// The screen if it has been created, open or not.
    static UIBase* FindUI(eUItype type);
    template <class T>
    static T* FindUI() {
        return dynamic_cast<T*>(FindUI(TypeOf<T>()));
    }
    /// The screen if it is open: `if (auto* shop = UIManager::IfOpen<LobbyShopUI>())`.
    template <class T>
    static T* IfOpen() {
        return IsOpen<T>() ? FindUI<T>() : nullptr;
    }
    static bool IsOpen(eUItype type);
    template <class T>
    static bool IsOpen() {
        return IsOpen(TypeOf<T>());
    }
    /// The created screens of a group, in the order of their creation.
    static std::vector<UIBase*> GetUIGroupList(eUIGroup group);

    /// Calls OnClose on every created instance, hidden ones too.
    static void CloseUI(eUItype type);
    static void CloseUI(eUIGroup group);
    template <class T>
    static void CloseUI() {
        CloseUI(TypeOf<T>());
    }
    static void UIBack(UIBase& screen) { screen.OnClose(); }

    // A destroyed screen is absent at once but freed at the end of the frame, so its own handler may call these.
    static void DestroyUI(eUItype type);
    /// Also empties the history, and lets go of the screens that were being prepared.
    static void DestroyAll();
    /// Destroys every screen but those of the given kinds, and leaves the history alone.
    static void DestroyAllBut(std::initializer_list<eUItype> kept);
    /// Forgets every screen without destroying it.
    static void ClearAll();
    /// Makes the login screen load its template again, after a patch.
    static void RefreshResource();

    // The message box. A new message replaces the one shown, whose callback is never called.
    static void OpenTextUI(TextId title, TextId text, TextUIType type = TextUIType::None, ButtonCallback callback = {});
    static void OpenTextUI(std::string title, std::string text, TextUIType type = TextUIType::None,
                           ButtonCallback callback = {});
    /// With two buttons.
    static void OpenTextUI(TextId title, TextId text, std::string okLabel, std::string cancelLabel,
                           ButtonCallback callback);
    static void OpenTextUI(std::string title, std::string text, std::string okLabel, std::string cancelLabel,
                           ButtonCallback callback);
    static void OpenNoticeUI(TextId title, TextId text);
    static void OpenNoticeUI(std::string title, std::string text);

    /// Opens the waiting popup for a request, unless it is open; the handler of the answer closes it.
    static void OpenWaiting() { OpenUI(eUItype::Popup_LoadingUI); }
    static void CloseWaiting() { CloseUI(eUItype::Popup_LoadingUI); }
    /// Opens the waiting popup anew, with a kind that it keeps for later openings.
    static void OpenLoadingUI(LoadingType type);

    static bool IsLobbyUI(eUItype type) { return IsInGroup(type, eUIGroup::Lobby); }
    static bool IsPopUpUI(eUItype type) { return IsInGroup(type, eUIGroup::PopUp); }
    static bool IsInGameUI(eUItype type) { return IsInGroup(type, eUIGroup::InGame); }
    static bool IsRUI(eUItype type) { return eUItype::RUI_Begin < type && type < eUItype::RUI_End; }

    /// The newest entry of the history, which is taken for the lobby screen in front; None when it is empty.
    static eUItype frontLobbyUI();
    /// Removes the oldest entry of that screen from the history, and tells whether there was one.
    static bool RemoveFromHistory(eUItype type);

    /// The lobby screens as they were opened, oldest first, with repeats.
    std::vector<eUItype> nowUI;
    /// Holds lobby screens, battle screens and the title.
    Ref<Object> MainCanvas;
    /// Holds popups and the other start-up screens, in front.
    Ref<Object> DynamicCanvas;
    /// Draws the lobby's character.
    Ref<Object> characterCamera;
    /// The event web page may still be shown in this run.
    bool isOpenWebView = true;

private:
    /// A class is the screen of its own name, unless it declares `static constexpr eUItype kType`.
    template <class T>
    static eUItype TypeOf() {
        if constexpr (requires { T::kType; }) {
            return T::kType;
        } else {
            static const eUItype type = TypeNamedAfter(typeid(T));
            return type;
        }
    }
    static eUItype TypeNamedAfter(const std::type_info& screenClass);

    void Created() override;
    void Update() override;
    /// Reads the templates of the first `count` screens asked for and lets them be made ahead, in the order asked.
    void ReadAsked(std::size_t count);
    /// The created instances of one screen, oldest first.
    static std::vector<UIBase*> InstancesOf(eUItype type);
    static UIBase* CreateUI(eUItype type);
    /// Puts a new screen's object under its canvas by its template's name; gives its screen, if it has one.
    static UIBase* AddToCanvas(Object& canvas, Object& screen);
    static void AddUIList(eUItype type);
    static void ReturnToCharacterPage(eUItype type);

    static inline Ref<UIManager> instance_;
    std::vector<Ref<UIBase>> uiList_;
    struct Preparing {
        eUItype type;
        std::uint64_t askedInFrame;
    };
    /// Asked for by `PrepareUI`, in the order asked.
    std::vector<Preparing> preparing_;
};

} // namespace corvane
