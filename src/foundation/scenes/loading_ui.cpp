/*
 * Runs the loading screen's picture, notice and bar. UIBase::OnCreate has to run before the
 * binding, and the setters below use the bound widgets without checking them. Each opening
 * replaces the font that UIBase::OnCreate gave the texts, and closing hides the object and then
 * destroys it. A loader sets the two counters and the starting fill, then calls Loading_Progress
 * to move the bar.
 */
#include "foundation/scenes/loading_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/helpers/extensions.h"

namespace corvane {
namespace {

constexpr TextId kEnteringLobby{1973};
constexpr TextId kEnteringBattle{2109};
constexpr TextId kReturningToTitle{2110};
constexpr std::string_view kFont = "Font/octin college rg";
const Vec2 kDesignSize{1920, 1080};

/// In the order of the template's `i_LoadingList`.
constexpr std::array kMapsWithPicture{eSceneType::Desertcamp, eSceneType::Missle, eSceneType::Shanghai,
                                      eSceneType::Nervegas};

} // namespace

REGISTER_COMPONENT(LoadingUI);

void LoadingUI::OnCreate() {
    UIBase::OnCreate();
    Bind(t_notice, "t_notice");
    Bind(i_progress, "i_progress");
    Bind(bg, "bg");
}

void LoadingUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    for (Text* text : object().GetComponentsInChildren<Text>(Hidden::Include)) {
        text->SetFont(Font::Load(kFont));
        text->SetBestFit(false);
    }
}

void LoadingUI::OnClose() {
    UIBase::OnClose();
    object().Destroy();
}

void LoadingUI::ImageSetting(eSceneType scene) {
    const auto map = std::ranges::find(kMapsWithPicture, scene);
    if (map == kMapsWithPicture.end()) {
        RandomSpriteSetting();
        return;
    }
    // The position in kMapsWithPicture doubles as the index into the template's list, so both must
    // keep the same order and length: Missle is second here and takes entry 1.
    const auto index = static_cast<std::size_t>(map - kMapsWithPicture.begin());
    bg->SetSprite(Sprite::Load(fields()["i_LoadingList"][index].AsString()));
}

void LoadingUI::RandomSpriteSetting() {
    bg->SetSprite(Sprite::Load(Extensions::GetRandomValue(fields()["i_BgList"].items()).AsString()));
}

void LoadingUI::NoticeSetting(eSceneType scene) {
    if (scene == eSceneType::Lobby)
        t_notice->SetText(GetLanguageText(kEnteringLobby) + "...");
    else
        t_notice->SetText(GetLanguageText(scene == eSceneType::Title ? kReturningToTitle : kEnteringBattle));
}

void LoadingUI::ChangeSize() {
    rect().SetSize(kDesignSize);
}

float LoadingUI::progress() const {
    return i_progress->fillAmount();
}

void LoadingUI::SetProgress(float progress) {
    i_progress->SetFillAmount(Clamp01(progress));
}

void LoadingUI::Loading_Progress() {
    // A total of zero leaves the bar as it is and avoids dividing by zero. With backup_fillAmount
    // 0.4 and 3 of 10 done, the bar stands at 0.4 + 0.6 * 0.3 = 0.58.
    if (LoadTotalCount > 0)
        SetProgress(Lerp(backup_fillAmount, 1, static_cast<float>(LoadNowCount) / static_cast<float>(LoadTotalCount)));
}

} // namespace corvane
