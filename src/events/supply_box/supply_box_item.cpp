/*
 * Draws one supply box prize and runs the flash that marks it after a refresh. Each Init binds the
 * widgets if needed, looks the item up in the table and sets its grade, count and picture; the
 * board's version may also start the flash. A flash that belongs to a refresh is reported to the
 * event page when it starts and again when it ends, and isCounted_ keeps those two reports in
 * pairs. The end is reported whether the fade runs out or the cell is hidden halfway.
 */
#include "events/supply_box/supply_box_item.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/tables/csv_manager.h"

namespace corvane {
namespace {

constexpr std::string_view kEventGroup = "SupplyBox";
/// The flash fades from full over this much of a second's 255 steps.
constexpr float kFadePerSecond = 300;
// The fade counts in steps from 255 down, so at 300 a second it lasts 255 / 300 = 0.85 seconds.
constexpr float kFullAlpha = 255;

/// How each grade looks: which of the three backgrounds shows, and the colour of the name.
struct GradeLook {
    std::uint16_t type;
    std::array<bool, 3> backgrounds;
    std::string_view colour;
};
constexpr std::array kGrades{
    GradeLook{1, {false, false, true}, "#fff700"},
    GradeLook{2, {false, true, false}, "#00fffc"},
    GradeLook{3, {true, false, false}, "#ffffff"},
};
constexpr std::string_view kOtherGradeColour = "#ffffff";

std::string Column(std::int32_t id, std::string_view column) {
    return CSVManager::GetStringItem(CSVList::SupplyBox, "ITEMID", id, column);
}

/// The flash keeps its grade's colour and only fades, as an untinted picture would.
void Fade(Image& flash, float alpha) {
    flash.rect().SetOpacity(alpha);
}

} // namespace

REGISTER_COMPONENT(SupplyBoxItem);

void SupplyBoxItem::BindWidgets() {
    // Created and both Init methods come through here in either order; only the first call binds.
    if (std::exchange(isBound_, true))
        return;
    Bind(nameText, "nameText");
    Bind(quantityLeftText, "quantityLeftText");
    Bind(itemImage, "itemImage");
    Bind(BoxBG, "BoxBG");
    Bind(refreshImage, "refreshImage");
}

void SupplyBoxItem::Init(const QV_SUPPLYBOX_FULL_ITEM_INFO& info) {
    BindWidgets();
    finfo_ = info;
    itemName = Column(info.item_id, "NAME");
    // An id that the table lacks hides the picture and leaves the former texts in place. A later
    // Init with a known id shows the picture again.
    if (itemName.empty()) {
        itemImage->object().SetActive(false);
        return;
    }
    BGColorSetting(info.item_type, itemName, info.item_count);
    itemImage->SetSprite(
        UIBase::GetShopImage(Column(info.item_id, "IMAGE_TYPE"), Column(info.item_id, "IMAGE_LOAD_NAME"), true));
    itemImage->object().SetActive(true);
}

void SupplyBoxItem::Init(const QV_SUPPLYBOX_ITEM_INFO& info, std::uint16_t type, std::int32_t count,
                         bool refreshCheck) {
    BindWidgets();
    ninfo_ = info;
    itemName = Column(info.item_id, "NAME");
    if (itemName.empty())
        return;
    BGColorSetting(type, itemName, count);
    // The order of the tests matters. The flash starts only for a refresh, and the page is told
    // only if it really runs and is not yet counted, so a second refresh during a flash restarts
    // the fade without a second report.
    if (refreshCheck && RefreshImageSetting(type) && !std::exchange(isCounted_, true)) {
        if (auto* page = object().GetComponentInParent<Lobby_EventPageUI>())
            page->SupplyBoxFlashStarted();
    }
    itemImage->SetSprite(UIBase::GetImage_Event(kEventGroup, Column(info.item_id, "IMAGE_TYPE"),
                                                Column(info.item_id, "IMAGE_LOAD_NAME")));
}

void SupplyBoxItem::BGColorSetting(std::uint16_t itemType, std::string_view name, std::int32_t count) {
    std::string_view colour = kOtherGradeColour;
    // A type outside the table matches no entry: the name turns white and the backgrounds stay as
    // they were.
    for (const GradeLook& grade : kGrades) {
        if (grade.type != itemType)
            continue;
        for (std::size_t i = 0; i < BoxBG.size(); ++i)
            BoxBG[i]->SetActive(grade.backgrounds[i]);
        colour = grade.colour;
    }
    nameText->SetText(fmt::format("<color={}>{}</color>", colour, name));
    quantityLeftText->SetText(std::to_string(count));
}

bool SupplyBoxItem::RefreshImageSetting(std::uint16_t itemType) {
    // Grades count from 1 and the array from 0, so grade 2 takes refreshImage[1]. For a grade out
    // of range, or one without an image, refreshImg keeps its former value.
    if (itemType >= 1 && itemType <= refreshImage.size() && refreshImage[itemType - 1])
        refreshImg = refreshImage[itemType - 1];
    // A cell without a flash image, or one that is not shown, has nothing to wait for.
    if (!refreshImg || !object().activeInTree())
        return false;
    refreshImg->object().SetActive(true);
    // An earlier fade is stopped first, so that two routines never set the opacity of one image in
    // turn.
    flash_.Stop();
    flash_ = StartRoutine(ImageAlphaSetting());
    return flash_.isRunning();
}

Routine SupplyBoxItem::ImageAlphaSetting() {
    float value = kFullAlpha;
    Fade(*refreshImg, 1);
    while (true) {
        co_await NextFrame();
        // Scaled by the frame's time, so the length does not hang on the frame rate. A frame of
        // 0.1 seconds takes off 30 steps: 255 becomes 225, an opacity of about 0.88.
        value -= kFadePerSecond * Time::delta();
        if (value <= 0)
            break;
        Fade(*refreshImg, value / kFullAlpha);
    }
    EndFlash();
}

// Reached from the end of the fade and from Disabled. The exchange clears the mark before the page
// is called, so one counted flash is reported as over just once.
void SupplyBoxItem::EndFlash() {
    if (refreshImg) {
        Fade(*refreshImg, 0);
        refreshImg->object().SetActive(false);
    }
    if (!std::exchange(isCounted_, false))
        return;
    if (auto* page = object().GetComponentInParent<Lobby_EventPageUI>())
        page->SupplyBoxRefreshChecker();
}

void SupplyBoxItem::Disabled() {
    // Hiding ends the routine; the refresh must still hear that this flash is over.
    if (isCounted_)
        EndFlash();
}

} // namespace corvane
