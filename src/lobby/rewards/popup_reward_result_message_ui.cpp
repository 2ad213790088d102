/*
 * Fills one popup for several kinds of reward. Each public initialiser goes through Show, which
 * chooses the title and caption and writes the name; those that have a picture look it up by a
 * table row or by an image name. The grade background is a separate step, ShowGrade, and for
 * supply-box items it follows from the period or the table's rating. Exactly one object of each
 * set is meant to be active, and the enums serve as indices into those sets.
 */
#include "lobby/rewards/popup_reward_result_message_ui.h"

#include "engine/ui/widgets.h"
#include "foundation/tables/csv_manager.h"
#include "network/wire/records.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr TextId kDays{1931};
constexpr TextId kPieces{1993};
/// From this period on an item never expires.
constexpr std::uint32_t kPermanentDays = 15000;
constexpr std::uint32_t kDay = 1;
constexpr std::uint32_t kWeek = 7;
constexpr std::uint32_t kMonth = 30;
// Both captions are indices into rewardText, whose order comes from the bound objects.
constexpr std::size_t kSupplyBoxCaption = 1;
constexpr std::size_t kPlainCaption = 2;

std::string White(std::string_view text) {
    return fmt::format("<color=#ffffff>{}</color>", text);
}

// A name with 7 days becomes the name, a space, 7 and the days text; with 15000 it becomes the
// name, a space, 1 and the pieces text.
std::string WithPeriod(std::string_view name, std::uint32_t days) {
    return White(days < kPermanentDays ? fmt::format("{} {}{}", name, days, UIBase::GetLanguageText(kDays))
                                       : fmt::format("{} 1{}", name, UIBase::GetLanguageText(kPieces)));
}

/// An unknown item has a row with nothing in it.
const CsvRow& RowOf(CSVList table, std::string_view keyColumn, const CsvKey& key) {
    // The empty row is static because a reference to it is returned, so callers can read columns
    // without testing for null.
    static const CsvRow kUnknown;
    const CsvRow* row = CSVManager::FindRow(table, keyColumn, key);
    return row ? *row : kUnknown;
}

SpritePtr PictureOf(const CsvRow& row) {
    return UIBase::GetShopImage(row.Text("IMAGE_TYPE"), row.Text("IMAGE_LOAD_NAME"), true);
}

// An index at or past the end would hide all the choices.
void ShowOnly(std::span<const Ref<Object>> choices, std::size_t shown) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->SetActive(i == shown);
}

} // namespace

REGISTER_COMPONENT(Popup_RewardResultMessageUI);

void Popup_RewardResultMessageUI::OnCreate() {
    UIBase::OnCreate();
    Bind(title, "title");
    Bind(rewardText, "rewardText");
    Bind(ItemBG, "ItemBG");
    Bind(itemImage, "itemImage");
    Bind(itemText, "itemText");
    BindClick("okButton", &Popup_RewardResultMessageUI::OnClick_OK);
}

// The type of the second argument picks the overload: an unsigned value is a period, an int is an
// item ID, so a changed type at the call changes the meaning.
void Popup_RewardResultMessageUI::Init(std::string_view itemName, std::uint32_t increaseday) {
    Show(Source::Plain, WithPeriod(itemName, increaseday));
    ShowGrade(Grade::None);
}

void Popup_RewardResultMessageUI::Init(std::string_view itemName, int itemID) {
    Show(Source::Plain, White(itemName));
    ShowGrade(Grade::None);
    itemImage->SetSprite(PictureOf(RowOf(CSVList::AttendanceItem, "ITEMID", itemID)));
}

void Popup_RewardResultMessageUI::Init(const QV_ITEM& item, std::uint32_t increaseday) {
    const CsvRow& row = RowOf(CSVList::SupplyBox, "ITEMCODE", item.itemcode);
    Show(Source::SupplyBox, WithPeriod(row.Text("IMAGE_LOAD_NAME"), increaseday));
    itemImage->SetSprite(PictureOf(row));
    // The period alone decides the grade here, so 3 days or a permanent item gets the None
    // background.
    switch (increaseday) {
    case kDay: ShowGrade(Grade::Normal); break;
    case kWeek: ShowGrade(Grade::Rare); break;
    case kMonth: ShowGrade(Grade::Unique); break;
    default: ShowGrade(Grade::None); break;
    }
}

void Popup_RewardResultMessageUI::Init_WebItem(const QV_WEBITEM_DATA& item, std::uint32_t increaseday, bool isCount) {
    const CsvRow& row = RowOf(CSVList::SupplyBox, "CID", item.item_code);
    const std::string rating = row.Text("RATING");
    // A single day of a rare item is worth no more than a normal one.
    const bool isSample = rating == "R" && increaseday == kDay;
    // A rating of R with 1 day shows the image name followed by (1) on the Normal background; the
    // same item with 7 days shows its NAME on the Rare one.
    const std::string name = isSample ? row.Text("IMAGE_LOAD_NAME") + "(1)" : row.Text("NAME");
    Show(Source::SupplyBox, White(isCount ? name : name + " "));
    itemImage->SetSprite(PictureOf(row));
    if (isSample || rating == "N")
        ShowGrade(Grade::Normal);
    else if (rating == "R")
        ShowGrade(Grade::Rare);
    else
        ShowGrade(rating == "U" ? Grade::Unique : Grade::None);
}

void Popup_RewardResultMessageUI::Init_DailyMission(std::string_view itemName, int itemID) {
    Show(Source::Plain, itemName);
    itemImage->SetSprite(PictureOf(RowOf(CSVList::DailyMission, "ITEMID", itemID)));
}

void Popup_RewardResultMessageUI::Init_BattlePassReward(std::string_view loadImageName, std::string_view itemName) {
    Show(Source::Plain, itemName);
    SpritePtr picture;
    // The caller gives no image type, so the types are tried in this order and the first picture
    // found is kept; if none is found, the sprite is set from an empty pointer.
    for (const std::string_view type : {"Item", "Equipment", "Weapon"}) {
        if (!picture)
            picture = GetShopImage(type, loadImageName, true);
    }
    itemImage->SetSprite(picture);
}

void Popup_RewardResultMessageUI::Show(Source source, std::string_view name) {
    // The order of the enumerators in Source and Grade must match the order of the objects in
    // title and ItemBG.
    ShowOnly(title, static_cast<std::size_t>(source));
    ShowOnly(rewardText, source == Source::SupplyBox ? kSupplyBoxCaption : kPlainCaption);
    itemText->SetText(name);
}

void Popup_RewardResultMessageUI::ShowGrade(Grade grade) {
    ShowOnly(ItemBG, static_cast<std::size_t>(grade));
}

} // namespace corvane
