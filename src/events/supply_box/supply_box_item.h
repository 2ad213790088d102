#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/records.h"

namespace corvane {

class Lobby_EventPageUI;

/// One prize of the supply box: on the board, where a refresh makes it flash, or in the list of every prize.
class SupplyBoxItem final : public WidgetOwner {
public:
    /// A cell of the prize list.
    void Init(const QV_SUPPLYBOX_FULL_ITEM_INFO& info);
    /// A cell of the board, with the grade and count that the prize list gives its item.
    void Init(const QV_SUPPLYBOX_ITEM_INFO& info, std::uint16_t type, std::int32_t count, bool refreshCheck);
    void BGColorSetting(std::uint16_t itemType, std::string_view itemName, std::int32_t count);
    /// Starts the flash; false when there is nothing to flash with.
    bool RefreshImageSetting(std::uint16_t itemType);

    const QV_SUPPLYBOX_FULL_ITEM_INFO& finfo() const { return finfo_; }
    const QV_SUPPLYBOX_ITEM_INFO& ninfo() const { return ninfo_; }
    bool isFlashing() const { return flash_.isRunning(); }

private:
    void Created() override { BindWidgets(); }
    /// A cell made under a hidden page is filled before it is first shown.
    void BindWidgets();
    bool isBound_ = false;
    void Disabled() override;
    Routine ImageAlphaSetting();
    void EndFlash();

    Ref<Text> nameText;
    Ref<Text> quantityLeftText;
    Ref<Image> itemImage;
    std::array<Ref<Object>, 3> BoxBG;
    std::array<Ref<Image>, 3> refreshImage;
    Ref<Image> refreshImg;
    std::string itemName;
    QV_SUPPLYBOX_FULL_ITEM_INFO finfo_;
    QV_SUPPLYBOX_ITEM_INFO ninfo_;
    RoutineHandle flash_;
    /// The flash belongs to a refresh that waits for it.
    bool isCounted_ = false;
};

} // namespace corvane
