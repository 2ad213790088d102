/*
 * Runs the event mode's grenade panel: selection, points, purchases, ammunition and cooldowns.
 * Make builds the widgets from a template and then replays the state that arrived earlier, since
 * the selection is remembered even without widgets. A purchase goes to the player's event object,
 * and only if that accepts it are the cover, points and counts refreshed. Items are numbered from
 * 0; item 0 is not for sale, and the same index picks the tab, the weapon slot, the grenade's data
 * and its key.
 */
#include "battle_scene/hud/grenade_mode_ui.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/weapons/event_grenade.h"
#include "battle/weapons/inventory.h"
#include "battle/weapons/weapon.h"
#include "battle_scene/hud/hud_style.h"
#include "engine/core/clock.h"
#include "engine/core/template.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"

#include <fmt/format.h>

namespace corvane::inline Tavo {
namespace {

constexpr std::string_view kPanelTemplate = "UI/InGame/GrenadePanel";

int PlayerPoints() {
    return Character::Player ? Character::Player->m_event->Point : 0;
}

// Relies on the weapon keys being consecutive: item 1 answers to the key after Weapon1.
KeyEvent KeyOfItem(int index) {
    return static_cast<KeyEvent>(static_cast<int>(KeyEvent::Weapon1) + index);
}

} // namespace

REGISTER_COMPONENT(GrenadeItem);
REGISTER_COMPONENT(GrenadeModeUI);

void GrenadeItem::Created() {
    Bind(selectObj, "selectObj");
    Bind(bulletTxt, "bulletTxt");
    Bind(noneObj, "noneObj");
    Bind(purchaseObj, "purchaseObj");
    Bind(coolTimeObj, "coolTimeObj");
    Bind(coolTimeImg, "coolTimeImg");
    Bind(coolTimeTxt, "coolTimeTxt");
}

Routine GrenadeItem::CoolDown(float seconds) {
    const auto show = [this, seconds](float elapsed) {
        // The picture fills up while the number runs down: 2 seconds into a cooldown of 5, the
        // fill is 0.4 and the text 3.0.
        coolTimeImg->SetFillAmount(elapsed / seconds);
        coolTimeTxt->SetText(fmt::format("{:.1f}", seconds - elapsed));
    };
    coolTimeObj->SetActive(true);
    for (float elapsed = Time::delta(); elapsed < seconds; elapsed += Time::delta()) {
        show(elapsed);
        co_await NextFrame();
    }
    // The loop ends before it shows the full time, so this sets a full picture and 0.0 whatever
    // the frame length.
    show(seconds);
    coolTimeObj->SetActive(false);
}

// With the HUD, behind the loading screen, when the battle is known to be of the event mode; otherwise when the mode
// is set up.
void GrenadeModeUI::Created() {
    if (Util::IsEventMode())
        Make();
}

void GrenadeModeUI::Make() {
    if (isMade() || !object().activeInTree())
        return;
    Object* panel = Instantiate(kPanelTemplate, &object());
    if (!panel)
        return;
    panel->GetComponent<Rect>()->SetProperty("onPhone", Util::IsMobile());
    Bind(grenadeItem, "grenadeItem");
    // isMade tests this reference, so binding it is what marks the panel as made and opens the
    // other methods.
    Bind(uiPoint, "uiPoint");
    Bind(infoPopup, "infoPopup");
    Ref<Button> infoButton;
    Bind(infoButton, "infoButton");
    PointerEvents& info = PointerEvents::Of(infoButton->object());
    info.down.Add(this, [this](const Pointer&) { InfoPointerDown(); });
    info.up.Add(this, [this](const Pointer&) { InfoPointerUp(); });

    for (int index = kFirstForSale; index < kItems; ++index) {
        GrenadeItem& item = *grenadeItem[index];
        item.rect().SetProperty("price", EventGrenade::GrenadeInfos[index].Price);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        item.purchaseObj->clicked.Add(this, [this, index] { OnClick_Purchase(index); });
        // Starts covered, as not yet bought; CheckPurchase reads this state to decide whether to
        // offer the item.
        item.noneObj->SetActive(true);
        item.bulletTxt->SetText("-");
    }
    // What the battle told the panel before it was made.
    ShowSelected();
    RefreshPoint();
    SetBulletCount();
}

// A locked cursor cannot reach a buy control, so the item's key stands in for it.
void GrenadeModeUI::Update() {
    if (!Util::IsPC() || !isMade())
        return;
    for (int index = kFirstForSale; index < kItems; ++index) {
        // The key works only while the buy control is on show, that is, for an item that is
        // affordable and still covered.
        if (grenadeItem[index]->purchaseObj->object().active() && InputManager::GetKeyDown(KeyOfItem(index)))
            OnClick_Purchase(index);
    }
}

void GrenadeModeUI::OnClick_Grenade(int index) {
    curGrenadeIdx = index;
    if (isMade())
        ShowSelected();
}

void GrenadeModeUI::ShowSelected() {
    for (int index = 0; index < kItems; ++index) {
        LiftTab(grenadeItem[index]->object(), index == curGrenadeIdx);
        grenadeItem[index]->selectObj->SetActive(index == curGrenadeIdx);
    }
}

void GrenadeModeUI::RefreshPoint() {
    if (!isMade())
        return;
    uiPoint->SetText(std::to_string(PlayerPoints()));
    CheckPurchase();
}

void GrenadeModeUI::CheckPurchase() {
    const std::array<int, kItems> prices{0, CRAZYMONKEYPRICE, SICKSHEEPPRICE, DEATHGRENADEPRICE};
    for (int index = kFirstForSale; index < kItems; ++index) {
        const GrenadeItem& item = *grenadeItem[index];
        const bool isAffordable = PlayerPoints() >= prices[index];
        // With 700 points and the default prices, items 1 and 2 are offered and item 3 is not. A
        // bought item is never offered again, as its cover is off.
        item.purchaseObj->object().SetActive(isAffordable && item.noneObj->active());
    }
}

void GrenadeModeUI::OnClick_Purchase(int index) {
    Character* player = Character::Player;
    // The index is checked before it is cast, and Buy comes last, so it runs only for an item on
    // sale and an existing player. A refusal leaves the panel as it was.
    if (index < kFirstForSale || !player || !player->m_event->Buy(static_cast<GrenadeType>(index)))
        return;
    // Must come before RefreshPoint, which would otherwise find the cover still on and could offer
    // the item again.
    grenadeItem[index]->noneObj->SetActive(false);
    RefreshPoint();
    SetBulletCount();
}

void GrenadeModeUI::SetBulletCount() {
    if (!isMade())
        return;
    for (int index = kFirstForSale; Character::Player && index < kItems; ++index) {
        const Weapon* grenade = Character::Player->Inven->Weapons[index];
        // An empty slot keeps its text, which is a dash from Make until a first count arrives.
        if (!grenade)
            continue;
        grenadeItem[index]->bulletTxt->SetText(std::to_string(grenade->CurrentMagazine));
        // When the selected grenade runs out, the selection falls back to item 0, the one that
        // needs no purchase.
        if (grenade->CurrentMagazine == 0 && index == curGrenadeIdx)
            OnClick_Grenade(0);
    }
}

void GrenadeModeUI::ThrowGrenade(int index) {
    if (!isMade())
        return;
    SetBulletCount();
    // An index outside the panel still refreshes the counts but starts no cooldown. Item 0 has a
    // cooldown too, so the range starts at 0 and not at the first item for sale.
    if (index >= 0 && index < kItems)
        StartRoutine(grenadeItem[index]->CoolDown(EventGrenade::GrenadeInfos[index].CoolTime));
}

} // namespace corvane::inline Tavo
