#pragma once

#include "events/battle_pass/battle_pass_rules.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

class BattlePassItem;
class OptionButtons;
class ScrollView;

/// The battle pass: a cash track and an SP track of five passes each, whose rewards unlock with the player's rank.
class Lobby_BattlePass final : public UIBase {
public:
    static constexpr int kPassPrice = 100'000;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;

    void ResetOption();
    void onClick_CashOrSpButton(int a);
    void OnClick_PassRank_Slot(int slotNum);
    void SlotMoveSetting(int slotNum);
    void OnClick_SlotMove(bool isRight);
    void CoroutineReset();
    void GoTargetSlotPos();
    /// `passNum` is 1 to 5 of the SP track.
    void OnClick_BuyBattlePass(int passNum);
    void BuyBattlePass_ACK();
    void BuyBattlePass_ButtonSetting();
    void RequestReward(const BattlePassItem& cell);
    void BattlePass_Reward_ACK();
    void BestRewardItemSet();

    bool isBuilt() const { return !battlePassItemList.empty(); }
    int selectedSlot() const { return nowSelectNum; }
    int scrollIndex(int slot) const { return nextMoveNum[static_cast<std::size_t>(slot)]; }
    const ScrollView& slotList(bool ofCash) const { return *slotLists[ofCash ? 0 : 1]; }

    /// The server's state rows: the cash track's, then the SP track's.
    std::vector<BattlePassInfo> battlePassInfo;

private:
    /// One pass slot on the left, and the page of its rewards.
    struct ButtonOption {
        Ref<Rect> buttonRectT;
        Ref<Object> selectImageObj;
        bool inCheck = false;
        Ref<Object> select_Pages;
        /// Shown while the pass is not bought, and once it is.
        std::array<Ref<Object>, 2> purchaseButton;
        Ref<Object> alarmObj;
        Ref<Text> slotText;
        /// Where the template put the button, which is where it rests.
        std::optional<Vec2> restPosition;
    };
    struct BestReward {
        Ref<Object> rewardObj;
        Ref<Image> itemImage;
        Ref<Text> itemName;
        std::string itemImageName;
    };

    void Disabled() override;
    void SelectLook(int slot, bool isSelected);
    /// Shows the whole of a track's first or last slot.
    void ScrollSlotList(int slotNum);
    void PlaceSlotButton(int slot, float x);
    float SlotButtonX(int slot);
    Routine BattlePassSetting();
    Routine CreateItem();
    Routine ButtonObjMove(bool inCheck, int selectSlotNum);
    Routine MoveImage(bool isRight);

    std::vector<ButtonOption> select_Buttons;
    std::vector<Ref<ScrollView>> content;
    std::vector<BestReward> bestRewardItems;
    Ref<Object> itemObject;
    Ref<OptionButtons> SporCash;
    Ref<Object> SelectButton_cash;
    Ref<Object> SelectPage_cash;
    Ref<Text> cashText;
    Ref<Object> SelectButton_sp;
    Ref<Object> SelectPage_sp;
    /// The two tracks' lists of slots, which scroll when the slots do not fit.
    std::array<Ref<ScrollView>, 2> slotLists;
    Ref<Text> spText;
    Ref<Image> Back;
    SpritePtr backCash;
    SpritePtr backSp;
    Ref<Text> title;
    std::vector<Ref<Text>> buyText;

    bool isCash = true;
    int nowSelectNum = 0;
    int nowBuyBattlePass = 0;
    BattlePassRewards itemDictionary;
    std::vector<Ref<BattlePassItem>> battlePassItemList;
    int rewardInfoNum = 0;
    int rewardItemNum = 0;
    std::string nowReceiveLoadImageName;
    std::string nowReceiveItemName;

    Ref<ScrollView> slot;
    float slotWidthSize = 0;
    int maxMoveNum = 0;
    std::array<int, battle_pass::kSlots> nextMoveNum{};
    float targetPosX = 0;
    RoutineHandle routine;
    RoutineHandle inRoutine;
    RoutineHandle outRoutine;
    RoutineHandle building;
};

} // namespace corvane
