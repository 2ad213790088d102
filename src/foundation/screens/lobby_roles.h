#pragma once

#include "foundation/screens/ui_type.h"

#include <string>

// What the screen manager needs of two lobby screens that lie above it. Each screen derives from its role, beside
// UIBase; nothing has to be connected.
namespace corvane {

class Object;

/// Where the lobby's 3D character is shown.
enum class PageState { None, MainLobby, Shop, Inventory, Profile };

/// The role of Lobby_MainUI, which owns the lobby's one character model.
class LobbyCharacterStage {
public:
    virtual void CharacterObjSetting(PageState state, bool isMyProfile = true) = 0;
    /// Nothing while there is no model.
    virtual Object* characterModel() const = 0;
    /// Shows the account's own look on the model of that force, which is made anew if `destroyFirst`.
    virtual void SpawnOwnCharacter(const std::string& forceName, bool destroyFirst) = 0;

protected:
    ~LobbyCharacterStage() = default;
};

/// The role of LobbyTopUI, whose parts come and go with the lobby screen in front.
class LobbyTopBar {
public:
    /// The money box.
    virtual void PropertySetting(bool isShown) = 0;
    /// The back button.
    virtual void exitButtonSetting(bool isShown) = 0;
    virtual void BottomMenuSetting(bool isShown) = 0;
    virtual void CharacterOnOffSetting(bool isShown) = 0;
    /// Folds the menu when forced, and otherwise toggles it.
    virtual void OnClick_Menu(bool isForced) = 0;
    /// The collapsed chat box.
    virtual void DefultChattingSetting(bool isShown, bool isLeft) = 0;
    /// The chat window.
    virtual void MainChattingSetting(bool isShown) = 0;

    /// Sets the bar up for a lobby screen that is being opened.
    void ArrangeFor(eUItype screen);

protected:
    ~LobbyTopBar() = default;

private:
    void MakeRoomForPage(bool showsCharacter);
    void HideChat();
};

} // namespace corvane
