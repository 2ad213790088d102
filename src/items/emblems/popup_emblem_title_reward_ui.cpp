/*
 * Fills the reward popup for one emblem or title and reports whether there is anything to show.
 * The notice handler calls Init first and opens the popup only on true, so a badge without a name
 * leaves the widgets untouched.
 */
#include "items/emblems/popup_emblem_title_reward_ui.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"

namespace corvane {
namespace {

constexpr TextId kNewEmblem{2033};
constexpr TextId kEmblemReceived{2034};
constexpr TextId kNewTitle{2035};
constexpr TextId kTitleReceived{2036};

} // namespace

REGISTER_COMPONENT(Popup_Emblem_TItle_RewardUI);

void Popup_Emblem_TItle_RewardUI::OnCreate() {
    UIBase::OnCreate();
    Bind(title_text, "title_text");
    Bind(item_name_text, "item_name_text");
    Bind(item_result_text, "item_result_text");
    Bind(Emblem_ImageObj, "Emblem_ImageObj");
    Bind(Title_ImageObj, "Title_ImageObj");
    BindClick("okButton", &Popup_Emblem_TItle_RewardUI::OnClose);
}

bool Popup_Emblem_TItle_RewardUI::Init(EmblemType type, int id) {
    const bool isEmblem = type == EmblemType::Emblem;
    // Runs before the name is checked, so in the tutorial the id is stored even when the popup is
    // refused.
    if (Tutorial::IsTutorial()) {
        Preferences::SetInt(isEmblem ? "EmblemIndex" : "TitleIndex", id);
        Preferences::SetInt("EandT", 1);
        Preferences::Save();
    }
    const std::string name = Badges::NameOf(type, id);
    if (name.empty())
        return false;
    // Only the picture of the matching kind is shown, and only that one gets a sprite.
    Emblem_ImageObj->object().SetActive(isEmblem);
    Title_ImageObj->object().SetActive(!isEmblem);
    (isEmblem ? Emblem_ImageObj : Title_ImageObj)->SetSprite(Badges::PictureOf(type, id));
    title_text->SetTextId((isEmblem ? kNewEmblem : kNewTitle).value);
    item_result_text->SetTextId((isEmblem ? kEmblemReceived : kTitleReceived).value);
    item_name_text->SetText(name);
    return true;
}

} // namespace corvane
