/*
 * Writes down what the lobby and scene code asks of its page, top bar and scene controller, as
 * short texts that a test can compare. The fakes are registered as components, and their overrides
 * append to the shared list `calls`. TakeCalls joins that list and empties it, so a test reads
 * just what has happened since it last looked.
 */
#include "support/bare_game.h"

#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"

#include <fmt/format.h>

namespace corvane {
namespace {

std::vector<std::string> calls;

template <class... Args>
void Record(std::string_view what, Args... args) {
    // The arguments become texts first, so that values of different types fit in one join:
    // "chatBox" with 1 and 0 gives "chatBox(1,0)".
    calls.push_back(fmt::format("{}({})", what, fmt::join(std::vector<std::string>{fmt::to_string(args)...}, ",")));
}

class FakeMainPage final : public FakePage, public LobbyCharacterStage {
    void CharacterObjSetting(PageState state, bool) override { Record("stage", EnumName(state)); }
    Object* characterModel() const override { return nullptr; }
    void SpawnOwnCharacter(const std::string&, bool) override {}
};

class FakeTopBar final : public UIBase, public LobbyTopBar {
    // The plus turns the bool into an int, so the record says "money(1)" and not "money(true)".
    void PropertySetting(bool isShown) override { Record("money", +isShown); }
    void exitButtonSetting(bool isShown) override { Record("back", +isShown); }
    void BottomMenuSetting(bool isShown) override { Record("menus", +isShown); }
    void CharacterOnOffSetting(bool isShown) override { Record("character", +isShown); }
    void OnClick_Menu(bool isForced) override { Record("fold", +isForced); }
    void DefultChattingSetting(bool isShown, bool isLeft) override { Record("chatBox", +isShown, +isLeft); }
    void MainChattingSetting(bool isShown) override { Record("chat", +isShown); }
};

class FakeSceneController final : public SceneBase {
    void Initialize(eSceneType previousScene) override {
        Record("cameFrom", NameOf(previousScene));
        // Only the lobby gets its main screen here, but the loading screen is closed in every
        // scene, and last.
        if (LoadSceneManager::GetCurSceneType() == eSceneType::Lobby)
            UIManager::OpenUI(eUItype::Lobby_MainUI);
        UIManager::CloseUI(eUItype::LoadingUI);
    }
};

REGISTER_COMPONENT(FakePage);
REGISTER_COMPONENT(FakeMainPage);
REGISTER_COMPONENT(FakeTopBar);
REGISTER_COMPONENT(FakeSceneController);

} // namespace

void UseFixtures(const std::string& folder) {
    // A copy, since AddRoot adds to the roots while the loop is still going through them.
    const std::vector<std::string> roots = Resources::roots();
    for (const std::string& root : roots) {
        if (root.ends_with("fixtures"))
            Resources::AddRoot(root + "/" + folder);
    }
}

void UseBareGame() {
    UseFixtures("BareGame");
}

std::string TakeCalls() {
    return Join(std::exchange(calls, {}), " ");
}

void FakePage::OnClose() {
    // The base class closes the page first, so the test's callback runs after that; it may be left
    // unset.
    UIBase::OnClose();
    if (whenClosed)
        whenClosed();
}

void FakePage::OnLanguageChanged() {
    Record("language", NameOf(type()));
}

} // namespace corvane
