#pragma once

#include "foundation/records/game_enums.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

class Lobby_EnterRoomUI;

/// Lets the captain choose the map from a strip of four pages.
class Popup_SelectMapUI final : public UIBase {
public:
    static constexpr std::size_t kSlotCount = 11;

    void OnCreate() override;
    void OnClose() override;
    void Init(Lobby_EnterRoomUI& enterRoom, MAP_INDEX nowMapNum);
    void OnClick_MapSelect(int mapType);
    /// Moving the strip to the left brings the later maps.
    void OnClick_MapSlotMove(bool isleft);
    void OnClick_MapSelectOK();

private:
    /// One slot of the strip. The button's selected look is the slot's selection mark.
    struct MapOption {
        Ref<Button> mapButton;
        /// Shown while the slot is blocked.
        Ref<Object> blockImage;
        Ref<Object> blockText;
    };

    void Mark(MAP_INDEX map);
    float pagePosition() const;
    void PlaceStrip(float x);
    void SlideTo(int page);
    Routine Slide();

    Ref<Lobby_EnterRoomUI> enterRoomUI;
    std::array<MapOption, kSlotCount> mapOption;
    /// The arrows and a swipe both turn the page by switching one of these on.
    std::vector<Ref<Toggle>> pageToggles;
    /// Nothing while the marked map cannot be played.
    std::optional<MAP_INDEX> mapIndex;
    int nextMoveNum = 0;
    float movePosX = 0;
    RoutineHandle routine;
};

} // namespace corvane
