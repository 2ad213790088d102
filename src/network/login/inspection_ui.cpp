/*
 * Shows one of two maintenance notices in the same pair of texts and pictures. Opening fills them
 * from the client data that Core holds and shows the planned picture. EmergencyinspectionSetting
 * writes over both, so it has to come after the opening, which would otherwise replace its words.
 * The quit button and Escape both end the game.
 */
#include "network/login/inspection_ui.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "network/title/core.h"

namespace corvane {
namespace {

/// The notice, and on a second line the time.
constexpr TextId kEmergency{2044};
constexpr int kPlannedImage = 1;
constexpr int kEmergencyImage = 2;

} // namespace

REGISTER_COMPONENT(InspectionUI);

void InspectionUI::OnCreate() {
    UIBase::OnCreate();
    Bind(img1, "img1");
    Bind(img2, "img2");
    Bind(NoticeText, "NoticeText");
    Bind(InspectionTimeText, "InspectionTimeText");
    BindClick("quitButton", Core::QuitGame);
}

void InspectionUI::OnOpen(const UIArgs&) {
    const ClientData line = Core::instance->ownClientData();
    NoticeText->SetText(line.NoticeText);
    InspectionTimeText->SetText(line.InspectionTime);
    OpenImage(kPlannedImage);
    UIBase::OnOpen();
}

void InspectionUI::EmergencyinspectionSetting() {
    const std::vector<std::string> lines = Split(GetLanguageText(kEmergency), '\n');
    NoticeText->SetText(lines.front());
    // A text without a second line blanks the time, so that the one from OnOpen does not stay
    // under the emergency notice.
    InspectionTimeText->SetText(lines.size() > 1 ? lines[1] : "");
    OpenImage(kEmergencyImage);
}

void InspectionUI::OpenImage(int index) {
    img1->SetActive(index == kPlannedImage);
    img2->SetActive(index == kEmergencyImage);
}

void InspectionUI::Update() {
    if (Input::WentDown(Key::Escape))
        Core::QuitGame();
}

} // namespace corvane
