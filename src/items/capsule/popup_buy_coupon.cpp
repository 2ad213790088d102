/*
 * Lets the player pick a coupon pack in each of two currencies and sends one request for each
 * chosen pack. Both currencies run through the same `CouponColumn`, which works out cost and
 * remainder; a change in either dropdown recalculates both columns. The outcome is kept in
 * `isPossible`, which alone decides whether the buy button acts.
 */
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "items/shop/offers.h"
#include "network/send.h"

namespace corvane {
namespace {

struct CouponInfo {
    std::int32_t couponID;
    std::int32_t couponPrice;
    std::string_view couponName;
};

constexpr CouponInfo kSpPacks[] = {
    {243014, 2000, "1pcs"}, {243015, 10000, "5pcs"}, {243016, 20000, "10pcs"}, {243017, 57000, "30pcs"}};
constexpr CouponInfo kCashPacks[] = {{243037, 500, "1pcs"},    {243038, 2500, "5pcs"},   {243039, 5000, "10pcs"},
                                     {243040, 14900, "30pcs"}, {243041, 22900, "50pcs"}, {243042, 39900, "100pcs"}};

constexpr const char* kNotice = "알림";
constexpr const char* kTooLittleCash = "쿠폰을 구매할 Cash가 부족합니다.\n Cash를 충전해 주세요.";
constexpr const char* kTooLittleSp = "쿠폰을 구매할 SP가 부족합니다.\n SP를 충전해 주세요.";

/// The packs of one currency and its sums. The list's first entry stands for no pack.
struct CouponColumn {
    std::span<const CouponInfo> packs;
    Ref<Dropdown> drop{};
    Ref<Text> coupons{};
    Ref<Text> balance{};
    Ref<Text> price{};
    Ref<Text> remainder{};

    // Entry 0 is no pack, so the packs are shifted by one: value 3 in the SP list is `packs[2]`,
    // the 10pcs pack for 20000.
    const CouponInfo* chosen() const { return drop->value() > 0 ? &packs[drop->value() - 1] : nullptr; }

    /// False when the balance does not cover the chosen pack.
    bool Show(std::uint32_t couponsOwned, std::int32_t money) const {
        // With no pack the cost is 0. For a balance of 12000, the 5pcs SP pack leaves 2000 and
        // returns true; the 10pcs pack shows -8000 and returns false.
        const std::int32_t cost = chosen() ? chosen()->couponPrice : 0;
        coupons->SetText(std::to_string(couponsOwned));
        balance->SetText(UIBase::GetMoneyToString(money));
        price->SetText(UIBase::GetMoneyToString(cost));
        remainder->SetText(UIBase::GetMoneyToString(money - cost));
        return cost <= money;
    }
};

} // namespace

/// Buys a pack of SP coupons, one of cash coupons, or both.
class Popup_BuyCoupon final : public UIBase {
public:
    void OnCreate() override {
        UIBase::OnCreate();
        BindColumn(sp_, "sp", &Popup_BuyCoupon::OnClick_SPCoupon);
        BindColumn(cash_, "cash", &Popup_BuyCoupon::OnClick_CashCoupon);
        BindClick("buyButton", &Popup_BuyCoupon::OnClick_BuyCoupon);
        BindClick("closeButton", &Popup_BuyCoupon::OnClose);
    }

    void OnOpen(const UIArgs&) override {
        UIBase::OnOpen();
        // Resets without notifying, so the two changes do not each run `Refresh`; the one call
        // below fills both columns.
        sp_.drop->SetValue(0, Notify::No);
        cash_.drop->SetValue(0, Notify::No);
        Refresh();
        // `Refresh` allows a purchase with nothing chosen, as a cost of 0 is covered. Clearing the
        // flag keeps the buy button idle until a dropdown changes.
        isPossible = false;
    }

private:
    void BindColumn(CouponColumn& column, const std::string& name, void (Popup_BuyCoupon::*onChange)()) {
        Bind(column.drop, name + "Drop");
        Bind(column.coupons, name + "Coupons");
        Bind(column.balance, name + "Balance");
        Bind(column.price, name + "Price");
        Bind(column.remainder, name + "Remainder");
        // Options are added in table order behind the entry for no pack; `chosen` relies on that
        // order.
        for (const CouponInfo& pack : column.packs)
            column.drop->AddOption(std::string{pack.couponName});
        column.drop->changed.Add(this, [this, onChange](int) { (this->*onChange)(); });
    }

    void OnClick_SPCoupon() { Refresh(); }
    void OnClick_CashCoupon() { Refresh(); }

    void Refresh() {
        // Both columns are shown before the results are joined, so a shortage in one does not
        // leave the other's texts old. When both fall short, the message is the one about Cash.
        const bool hasCash = cash_.Show(MyAccount().cash_coin, MyAccount().cash);
        const bool hasSp = sp_.Show(MyAccount().sp_coin, MyAccount().salary);
        isPossible = hasCash && hasSp;
        if (!isPossible)
            UIManager::OpenTextUI(kNotice, hasCash ? kTooLittleSp : kTooLittleCash);
    }

    void OnClick_BuyCoupon() {
        if (!isPossible)
            return;
        // The pointers lead into the constant tables, so closing the popup after the first request
        // does not disturb the second. With no pack chosen nothing is sent and the popup stays
        // open.
        for (const CouponInfo* pack : {sp_.chosen(), cash_.chosen()}) {
            if (!pack)
                continue;
            SendToGameServer(QV_BUY_COIN_REQ, I32(eCashItemType::CapsuleCoin), pack->couponID);
            OnClose();
        }
    }

    CouponColumn sp_{kSpPacks};
    CouponColumn cash_{kCashPacks};
    bool isPossible = false;
};

REGISTER_COMPONENT(Popup_BuyCoupon);

} // namespace corvane
