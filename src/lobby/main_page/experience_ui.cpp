/*
 * Adds up the experience of the account's characters and shows it against the limit of its rank,
 * as a filled bar and as text; Init reads the account afresh at each call.
 */
#include "lobby/main_page/experience_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "network/wire/ranks.h"

namespace corvane {
namespace {

/// A background of this width makes the fill the plain share of the limit.
constexpr float kFullWidth = 400;

// Summed in 64 bits, and a negative sum counts as zero.
std::int64_t TotalExperience() {
    std::int64_t total = 0;
    for (const QV_CHARACTER& character : MyAccount().qv_character)
        total += character.exp;
    return std::max<std::int64_t>(total, 0);
}

} // namespace

REGISTER_COMPONENT(ExperienceUI);

void ExperienceUI::Created() {
    Bind(ImageExp, "ImageExp");
    Bind(BackGround, "BackGround");
    Bind(TextExp, "TextExp");
}

void ExperienceUI::Init() {
    const std::int64_t total = TotalExperience();
    const std::int32_t limit = ExperienceLimit(MyAccount().rank);
    // With a background 400 wide, 500 of 2000 fills 0.25; at 200 wide the same share gives 0.125.
    ImageExp->SetFillAmount(BackGround->rect().width() * static_cast<float>(total) / static_cast<float>(limit) /
                            kFullWidth);
    TextExp->SetText(ThousandsText(total) + " / " + ThousandsText(limit));
}

} // namespace corvane
