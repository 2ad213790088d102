#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/records/game_enums.h"
#include "network/wire/room_messages.h"

namespace corvane {

class Text;

/// One row of the room list, drawn from its own copy of the room's record. A hidden row is free for another room.
class WaitingRoomOBJ final : public WidgetOwner {
public:
    static std::string GetGameTypeName(EGameModeType type);
    static std::string GetGameStateText(RoomStatus state);
    static std::string GetIntrudeText(bool intrude);

    void Init(const Room_Info& room, int channelNumber);
    /// Hides the row and forgets its room.
    void Reset();
    /// Redraws the texts of a row in use in the current language.
    void LanguageChanged();

    // Each redraws a part from `info`.
    void ChangeGameType();
    void ChangeState();
    void ChangeIntrude();
    void ChangePersonnel();
    void ChangeLeader();
    void ChangeAutoFire();
    /// Shows the count against another maximum than the record's.
    void Max_ChangePersonnel(std::uint8_t max_count);

    bool MaxUserCheck() const { return info.currentuser_count == info.maxuser_count; }
    /// The room shows as one that cannot be entered.
    bool isCovered() const { return roomOutObj->active(); }
    bool isInUse() const { return object().active(); }
    void ShowSelected(bool isSelected);

    /// Selects the room; a second tap soon after enters it.
    void OnClick_Select();

    Room_Info info;

private:
    void Attached() override;
    void RoomOnOffCheck();

    Ref<Button> button_;
    Ref<Text> LocationText;
    Ref<Text> ModeText;
    Ref<Text> TitleText;
    Ref<Text> LeaderText;
    Ref<Text> PersonnelText;
    Ref<Text> StateText;
    Ref<Text> IntrudeText;
    Ref<Object> roomOutObj;
    Ref<Object> lockImage;
    Ref<Object> autoFireOn;
    Ref<Object> autoFireOff;

    /// Set while a first tap waits for its second.
    std::optional<double> firstTapAt_;
};

} // namespace corvane
