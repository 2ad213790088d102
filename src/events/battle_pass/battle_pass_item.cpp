/*
 * Draws one reward cell of the battle pass and hands its click to the screen that owns it. Init
 * stores the reward's data and its place among the state rows, fills in rank, pass, picture and
 * name, and ends with the claim state. That state is worked out by LookOf from the screen's
 * battlePassInfo, so SetReceiveButton can run again when those rows change. After a granted claim
 * RewardReceiveButton writes the result back into the shared row.
 */
#include "events/battle_pass/battle_pass_item.h"

#include "engine/ui/widgets.h"
#include "events/battle_pass/lobby_battle_pass.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_base.h"

namespace corvane {
namespace {

constexpr std::size_t kFree = 0;
constexpr std::size_t kWithPass = 1;
enum ButtonObj : std::size_t { kReceiveButton, kLockedMark, kReceivedMark };

} // namespace

REGISTER_COMPONENT(BattlePassItem);

SpritePtr BattlePassPicture(std::string_view loadImageName) {
    // The order decides which picture wins when a name exists in more than one place. The last
    // lookup is returned as it is, so the result may be empty.
    if (SpritePtr picture = UIBase::GetImage_Event("SupplyBox", "Item", loadImageName))
        return picture;
    if (SpritePtr picture = UIBase::GetShopImage("Equipment", loadImageName, true))
        return picture;
    return UIBase::GetShopImage("Weapon", loadImageName, true);
}

void BattlePassItem::BindWidgets() {
    // A bound itemNameT means that binding has been done, so a second Init does not add the click
    // handler again.
    if (itemNameT)
        return;
    Bind(textImageObjs, "textImageObjs");
    Bind(bgImageObjs, "bgImageObjs");
    Bind(buttonObjs, "buttonObjs");
    Bind(itemImage, "itemImage");
    Bind(rankImage, "rankImage");
    Bind(itemNameT, "itemNameT");
    Bind(reachedMark, "reachedMark");
    BindClick("receiveButton", &BattlePassItem::OnClick_ReceiveButton);
}

void BattlePassItem::Init(Lobby_BattlePass& battlePass, const BattlePassItemInfo& info_, int infoNum,
                          int rewardItemNum_, bool isCash_) {
    // The setters below use the widgets without checking them, so binding comes first.
    BindWidgets();
    thisBattlePass = &battlePass;
    info = info_;
    passInfoNum = infoNum;
    rewardItemNum = rewardItemNum_;
    isCash = isCash_;
    SetRankImage();
    SetPassImage();
    SetItemImage();
    SetItemName();
    SetReceiveButton();
}

void BattlePassItem::SetRankImage() {
    rankImage->SetSprite(UIBase::GetImage(info.rankNum, UIBase::kRankImage, UIBase::kLargeRank));
}

void BattlePassItem::SetPassImage() {
    const std::size_t shown = info.usePass ? kWithPass : kFree;
    for (std::size_t i = 0; i < textImageObjs.size(); ++i)
        textImageObjs[i]->SetActive(i == shown);
    for (std::size_t i = 0; i < bgImageObjs.size(); ++i)
        bgImageObjs[i]->SetActive(i == shown);
}

void BattlePassItem::SetItemImage() {
    itemImage->SetSprite(BattlePassPicture(info.loadImageName));
}

void BattlePassItem::SetItemName() {
    itemNameT->SetText(info.itemName);
}

void BattlePassItem::SetReceiveButton() {
    if (!thisBattlePass)
        return;
    ShowReached();
    ShowLook(battle_pass::LookOf(thisBattlePass->battlePassInfo, static_cast<std::size_t>(passInfoNum), rewardItemNum,
                                 info.usePass, info.rankNum, MyAccount().rank));
}

void BattlePassItem::RewardReceiveButton() {
    // kMostRewards + 1 is 5, the size of the reward array, so indices 0 to 4 pass. The mark is
    // kept in the screen's row so that a later SetReceiveButton still finds the reward taken.
    if (thisBattlePass && static_cast<std::size_t>(passInfoNum) < thisBattlePass->battlePassInfo.size() &&
        rewardItemNum >= 0 && rewardItemNum < battle_pass::kMostRewards + 1)
        thisBattlePass->battlePassInfo[static_cast<std::size_t>(passInfoNum)].reward[rewardItemNum] = 1;
    ShowLook(battle_pass::Look::Received);
}

void BattlePassItem::ShowReached() {
    reachedMark->SetActive(MyAccount().rank >= info.rankNum);
}

void BattlePassItem::ShowLook(battle_pass::Look look) {
    using battle_pass::Look;
    // Without any state rows the buttons keep the look they had.
    if (look == Look::Unchanged)
        return;
    buttonObjs[kReceiveButton]->SetActive(look == Look::Claimable);
    buttonObjs[kLockedMark]->SetActive(look == Look::Locked);
    buttonObjs[kReceivedMark]->SetActive(look == Look::Received);
}

void BattlePassItem::OnClick_ReceiveButton() {
    if (thisBattlePass)
        thisBattlePass->RequestReward(*this);
}

} // namespace corvane
