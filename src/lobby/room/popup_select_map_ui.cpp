/*
 * Drives a map picker whose slots lie on a sliding strip. Init blocks the slots that the room's
 * mode rules out and marks the current map; a click moves the mark and mapIndex together, and OK
 * passes mapIndex to the room. Paging runs apart from that: a toggle switched on calls SlideTo,
 * which sets the target nextMoveNum, and the Slide routine brings movePosX there.
 */
#include "lobby/room/popup_select_map_ui.h"

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "lobby/room/room_rules.h"

#include <algorithm>

namespace corvane {
namespace {

using enum MAP_INDEX;

struct MapSlot {
    MAP_INDEX map;
    /// Team and clan battles need a mission, which some maps lack.
    bool hasMission;
};

// The order is that of the slot widgets, since Init pairs entry i with mapOption[i].
constexpr std::array<MapSlot, Popup_SelectMapUI::kSlotCount> kSlots{{
    {MAP_DESERTCAMP, true},
    {MAP_NERVEGAS, true},
    {MAP_SHANGHAI, true},
    {MAP_MISSILE, true},
    {MAP_REPAIRCENTER, true},
    {MAP_CARGOSHIP, false},
    {MAP_WAREHOUSE, false},
    {MAP_CLASSICDESERTCAMP, true},
    {MAP_CLASSICSHANGHAI, true},
    {MAP_TOY, false},
    {MAP_SNIPER_VALLEY, false},
}};

constexpr TextId kNoMapChosen{2318};
// Counted from 0.
constexpr int kLastPage = 3;
/// In the strip's own units, which the template magnifies.
constexpr float kPageWidth = 25;
// Units per second: a page of 25 passes in a quarter of a second.
constexpr float kSlideSpeed = 100;

} // namespace

REGISTER_COMPONENT(Popup_SelectMapUI);

void Popup_SelectMapUI::OnCreate() {
    UIBase::OnCreate();
    std::array<Ref<Button>, kSlotCount> mapButtons;
    Bind(mapButtons, "slot");
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Object& slot = mapButtons[i]->object();
        mapOption[i] = {mapButtons[i], slot.Find("blockImage"), slot.Find("blockText")};
    }
    Bind(pageToggles, "ToggleContent");
    for (int page = 0; Toggle * toggle : pageToggles) {
        // Each handler captures its own page number. Switching off is ignored, or the toggle being
        // left could pull the strip back to its page.
        toggle->changed.Add(this, [this, page = page++](bool isOn) {
            if (isOn)
                SlideTo(page);
        });
    }
    BindClicks("slot", &Popup_SelectMapUI::OnClick_MapSelect);
    BindClick("nextButton", &Popup_SelectMapUI::OnClick_MapSlotMove, true);
    BindClick("previousButton", &Popup_SelectMapUI::OnClick_MapSlotMove, false);
    BindClick("okButton", &Popup_SelectMapUI::OnClick_MapSelectOK);
    BindClick("cancelButton", &Popup_SelectMapUI::OnClose);
    BindClick("closeButton", &Popup_SelectMapUI::OnClose);
}

void Popup_SelectMapUI::Init(Lobby_EnterRoomUI& enterRoom, MAP_INDEX nowMapNum) {
    enterRoomUI = enterRoom;
    const bool needsMission =
        enterRoom.modeNum == EGameModeType::MODETYPE_TEAM || enterRoom.modeNum == EGameModeType::MODETYPE_CLAN;
    mapIndex.reset();
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const auto [map, hasMission] = kSlots[i];
        const bool isBlocked = needsMission && !hasMission;
        const MapOption& option = mapOption[i];
        option.blockImage->SetActive(isBlocked);
        option.blockText->SetActive(isBlocked);
        Button& slot = *option.mapButton;
        slot.SetEnabled(!isBlocked);
        slot.rect().SetProperty("blocked", isBlocked);
        slot.caption()->SetText(RoomRules::MapName(map).value_or(""));
        const Ref<Image> picture = slot.object().Find("picture")->GetComponent<Image>();
        picture->SetSprite(GetImage(static_cast<int>(map), "MapImage"));
        // A blocked map is still marked below but not taken as the choice: with MAP_TOY in a team
        // battle mapIndex stays empty, and OK asks for a map.
        if (map == nowMapNum && !isBlocked)
            mapIndex = map;
    }
    Mark(nowMapNum);
}

void Popup_SelectMapUI::Mark(MAP_INDEX map) {
    for (std::size_t i = 0; i < kSlotCount; ++i)
        mapOption[i].mapButton->SetSelected(kSlots[i].map == map);
}

// The argument is a slot's index in kSlots, not a MAP_INDEX value; at throws if it is out of
// range.
void Popup_SelectMapUI::OnClick_MapSelect(int mapType) {
    mapIndex = kSlots.at(mapType).map;
    Mark(*mapIndex);
}

void Popup_SelectMapUI::OnClick_MapSelectOK() {
    if (!mapIndex) {
        UIManager::OpenTextUI(texts::kNotice, kNoMapChosen);
        return;
    }
    enterRoomUI->MapChange_REQ(*mapIndex);
    OnClose();
}

void Popup_SelectMapUI::OnClose() {
    UIBase::OnClose();
    // Jumps to the target page, so a slide cut short by closing does not leave the strip between
    // two pages.
    PlaceStrip(pagePosition());
}

void Popup_SelectMapUI::OnClick_MapSlotMove(bool isleft) {
    // The clamp stops at the ends: from page 3 a further step gives 4, which becomes 3 again.
    pageToggles.at(std::clamp(nextMoveNum + (isleft ? 1 : -1), 0, kLastPage))->SetOn(true);
}

void Popup_SelectMapUI::SlideTo(int page) {
    nextMoveNum = page;
    // A slide under way reads nextMoveNum afresh each frame, so a new target needs no second
    // routine.
    if (!routine)
        routine = StartRoutine(Slide());
}

float Popup_SelectMapUI::pagePosition() const {
    // Later pages lie at negative positions: page 2 is at -50, which PlaceStrip turns back into 2
    // for the property.
    return -kPageWidth * static_cast<float>(nextMoveNum);
}

void Popup_SelectMapUI::PlaceStrip(float x) {
    movePosX = x;
    rect().SetProperty("page", -x / kPageWidth);
}

Routine Popup_SelectMapUI::Slide() {
    // The exact comparison relies on MoveTowards stopping on the target itself instead of passing
    // it.
    while (movePosX != pagePosition()) {
        co_await NextFrame();
        PlaceStrip(MoveTowards(movePosX, pagePosition(), kSlideSpeed * Time::delta()));
    }
}

} // namespace corvane
