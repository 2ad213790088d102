#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/widget_owner.h"
#include "events/battle_pass/battle_pass_rules.h"

namespace corvane {

class Image;
class Lobby_BattlePass;
class Text;

/// One reward of a pass: free or for the pass, with its rank and whether it can be taken.
class BattlePassItem final : public WidgetOwner {
public:
    void Init(Lobby_BattlePass& battlePass, const BattlePassItemInfo& info, int infoNum, int rewardItemNum,
              bool isCash);
    void SetRankImage();
    void SetPassImage();
    void SetItemImage();
    void SetItemName();
    /// Shows the reward as claimable, locked or taken, by the claim rules.
    void SetReceiveButton();
    /// The claim went through.
    void RewardReceiveButton();
    void OnClick_ReceiveButton();

    BattlePassItemInfo info;
    int passInfoNum = 0;
    int rewardItemNum = 0;
    bool isCash = true;

private:
    void BindWidgets();
    void ShowLook(battle_pass::Look look);
    /// Lights the cell's stretch of the progress rail once the player's rank has reached the reward's.
    void ShowReached();

    /// Index 0 for a free reward, 1 for one that needs the pass.
    std::vector<Ref<Object>> textImageObjs;
    std::vector<Ref<Object>> bgImageObjs;
    /// The receive button, the lock and the received mark.
    std::vector<Ref<Object>> buttonObjs;
    Ref<Image> itemImage;
    Ref<Image> rankImage;
    Ref<Text> itemNameT;
    Ref<Object> reachedMark;
    Ref<Lobby_BattlePass> thisBattlePass;
};

/// The first picture that the supply box, the costumes or the weapons have of that name.
SpritePtr BattlePassPicture(std::string_view loadImageName);

} // namespace corvane
