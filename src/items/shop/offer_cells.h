#pragma once

#include "engine/ui/widget_owner.h"
#include "items/shop/offers.h"

namespace corvane {

class Image;
class Text;

/// What the cells of all offers show: a picture, a name and a price to press.
class OfferCell : public WidgetOwner {
protected:
    void Created() override;
    void Draw(const ShopOffer& offer, std::string_view name, std::string_view pictureFolder, bool isOwned);
    void SetSelectUI(bool isSelected);

    virtual void OnClick_Select() { Onclick_Buy(false); }
    virtual void Onclick_Buy(bool isExist) = 0;

private:
    Ref<Text> uiText;
    Ref<Text> uiPrice;
    Ref<Image> uiImage;
    Ref<Object> ownedButton_;
    Ref<Object> buyButton_;
};

/// A weapon on offer; selecting it puts it into the character's hands.
class WeaponItemObj final : public OfferCell {
public:
    void SetData(const WeaponShopItem& offer, bool isSelected);

private:
    void OnClick_Select() override;
    void Onclick_Buy(bool isExist) override;

    WeaponShopItem item;
};

/// A character or a costume on offer; selecting it tries it on.
class CharacterItemObj final : public OfferCell {
public:
    void SetData(const CharacterShopItem& offer, bool isSelected);

private:
    void OnClick_Select() override;
    void Onclick_Buy(bool isExist) override;

    CharacterShopItem item;
};

/// An offer of the item tab.
class ItemItemObj final : public OfferCell {
public:
    void SetData(const ItemShopItem& offer);

private:
    void Onclick_Buy(bool isExist) override;

    ItemShopItem item;
};

/// An offer of the money tab.
class CashItemObj final : public OfferCell {
public:
    void SetData(const CashShopItem& offer);

private:
    void Onclick_Buy(bool isExist) override;

    CashShopItem item;
};

} // namespace corvane
