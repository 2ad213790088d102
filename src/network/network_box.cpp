#include "network/network_box.h"

#include "foundation/helpers/util.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"

namespace corvane {
namespace {
constexpr TextId kConnectionLost{2045};
} // namespace

void OpenNetworkBox() {
    // In a battle the cursor is locked, and the button could not be reached.
    Util::HideMouse(false);
    UIManager::OpenTextUI(texts::kNotice, kConnectionLost, TextUIType::Netwrok, BackToTitle);
}

void BackToTitle(bool isOK) {
    if (!isOK)
        return;
    MyAccount().background_return_check = false;
    MyAccount().already_platform_login = true;
    LoadSceneManager::LoadScene(eSceneType::Title);
}

} // namespace corvane
