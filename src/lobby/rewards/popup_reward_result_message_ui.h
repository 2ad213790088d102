#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

struct QV_ITEM;
struct QV_WEBITEM_DATA;

/// Tells the player what was received. Callers take it from `UIManager::EnsureOpen` and call one initialiser.
class Popup_RewardResultMessageUI final : public UIBase {
public:
    void OnCreate() override;

    /// An attendance reward with a period. It keeps the picture that the popup showed last.
    void Init(std::string_view itemName, std::uint32_t increaseday);
    /// An attendance reward.
    void Init(std::string_view itemName, int itemID);
    /// A weapon or costume from a supply box.
    void Init(const QV_ITEM& item, std::uint32_t increaseday);
    /// An account-wide item from a supply box.
    void Init_WebItem(const QV_WEBITEM_DATA& item, std::uint32_t increaseday, bool isCount);
    void Init_DailyMission(std::string_view itemName, int itemID);
    void Init_BattlePassReward(std::string_view loadImageName, std::string_view itemName);

    void OnClick_OK() { OnClose(); }

private:
    enum class Source { Plain, SupplyBox };
    enum class Grade { None, Normal, Rare, Unique };

    void Show(Source source, std::string_view name);
    void ShowGrade(Grade grade);

    std::array<Ref<Object>, 2> title;
    std::array<Ref<Object>, 3> rewardText;
    std::array<Ref<Object>, 4> ItemBG;
    Ref<Image> itemImage;
    Ref<Text> itemText;
};

} // namespace corvane
