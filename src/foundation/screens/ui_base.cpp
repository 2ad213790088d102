/*
 * Gives screens their shared behaviour: set-up, showing and hiding, plus helpers for text, colours
 * and pictures. OnCreate sizes the screen and sets its font, OnOpen activates it and brings it to
 * the front, and OnClose deactivates it, which is also what isOpen reads. Requests to the server
 * leave through one static event that all screens share. The picture helpers build a resource path
 * from their arguments and load it as optional.
 */
#include "foundation/screens/ui_base.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "engine/ui/window.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/language_manager.h"
#include "network/wire/commands.h"

#include <fmt/format.h>

namespace corvane {
namespace {

constexpr std::string_view kScreenFont = "Font/GmarketSansTTFMedium";
constexpr int kFirstGroupedAmount = 1000;
constexpr std::size_t kColorChannels = 3;
constexpr float kFullChannel = 255;
constexpr int kLastFlag = 6;
constexpr int kNoCountryFlag = 0;
constexpr int kLastEmblemOrTitle = 10000;

std::string NumberedImageName(int number, std::string_view set, int size) {
    // Emblems and titles above 10000 fall back to picture 0, so 10001 gives 0 while 10000 stays.
    // Ranks and other sets use the number unchanged.
    const int badge = number > kLastEmblemOrTitle ? 0 : number;
    // Rank 5 gives "66x66/s_rank_5" at the small size and "120x120/rank_5" at the large one. The
    // size is always part of the path, so a rank asked for with the default size 0 looks under
    // "0x0".
    if (set == UIBase::kRankImage)
        return fmt::format("{0}x{0}/{1}rank_{2}", size, size == UIBase::kSmallRank ? "s_" : "", number);
    // Size 0 means the plain picture: emblem 7 is "emblem_7", and at size 66 it is
    // "66x66_emblem_7".
    if (set == UIBase::kEmblemImage)
        return size == 0 ? fmt::format("emblem_{}", badge) : fmt::format("{0}x{0}_emblem_{1}", size, badge);
    if (set == UIBase::kTitleImage)
        return fmt::format("{}title_{}", size == 0 ? "" : "444x60_", badge);
    return fmt::format("{}{}", set, number);
}

std::string_view LanguageFolder() {
    switch (TLanguageManager::language()) {
    case TLanguageManager::Language::Korean: return "ko";
    case TLanguageManager::Language::English: return "en";
    case TLanguageManager::Language::Thai: return "th";
    case TLanguageManager::Language::Filipino: return "fil";
    case TLanguageManager::Language::None: break;
    }
    // An empty folder tells GetImage to skip the lookup by language.
    return {};
}

} // namespace

void UIBase::OnCreate() {
    // The canvas already maps the display to the 1080-line reference, so a screen needs no scale of its own.
    object().SetLocalTransform(Vec3{0}, kNoRotation, Vec3{1});
    SetUISize(rect());
    const FontPtr font = Font::Load(kScreenFont);
    for (Text* text : object().GetComponentsInChildren<Text>(Hidden::Include))
        text->SetFont(font);
}

void UIBase::OnOpen(const UIArgs&) {
    Window::NoteOpening();
    object().SetActive(true);
    object().SetAsLastSibling();
    // A message box waits for its answer in front of whatever opens after it; the tutorial's guide, which opens
    // anew at each stage, would otherwise hide a lost connection's box and leave the player with no way on.
    if (type_ != eUItype::TextUI) {
        // FindUI does not create anything, so opening a screen never makes a message box just to
        // test for one. This runs after SetAsLastSibling above, or the new screen would end up in
        // front of the box.
        if (UIBase* box = UIManager::FindUI(eUItype::TextUI); box && box->isOpen())
            box->object().SetAsLastSibling();
    }
}

void UIBase::OnClose() {
    object().SetActive(false);
}

void UIBase::ExitTap() {
    requestRaised().Raise(QV_LEAVEFORCESETTING_REQ);
}

void UIBase::CheckBalance() {
    requestRaised().Raise(QV_CHECKBALANCE_REQ);
}

Event<CommandId>& UIBase::requestRaised() {
    // Made on the first call and kept for the whole run, so whoever raises and whoever listens get
    // the same event whichever comes first.
    static Event<CommandId> event;
    return event;
}

void UIBase::SetUISize(Rect& rect) {
    rect.SetSize(Window::size());
}

std::string UIBase::GetMoneyToString(int money) {
    // Amounts below 1000, negative ones included, are written without grouping.
    return money < kFirstGroupedAmount ? std::to_string(money) : ThousandsText(money);
}

std::optional<std::vector<float>> UIBase::colorCodeConversion(std::string_view code) {
    std::vector<float> numbers;
    for (const std::string& piece : Split(code, '/')) {
        const std::optional<float> number = ParseFloat(piece);
        // One bad piece rejects the whole code. The finite check is separate because an infinity
        // or a NaN is still a float and would otherwise reach the colour.
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        numbers.push_back(*number);
    }
    // Numbers beyond the third are kept here, but returnColor reads the first three and ignores
    // the rest.
    return numbers.size() < kColorChannels ? std::nullopt : std::optional{numbers};
}

Color UIBase::returnColor(std::string_view code) {
    if (code.empty())
        return kWhite;
    const auto channels = colorCodeConversion(code);
    if (!channels)
        return kBlack;
    // "255/128/0" becomes 1, about 0.502 and 0. The values are not clamped, so 510 gives 2.
    return {(*channels)[0] / kFullChannel, (*channels)[1] / kFullChannel, (*channels)[2] / kFullChannel};
}

SpritePtr UIBase::GetImage(int number, std::string_view set, int size) {
    return GetImage(NumberedImageName(number, set, size), set);
}

SpritePtr UIBase::GetImage(std::string_view name, std::string_view set) {
    // A title's plate bears words, so each language has its own; the one outside the folders stands for any other.
    if (set == kTitleImage) {
        if (const std::string_view folder = LanguageFolder(); !folder.empty()) {
            if (SpritePtr plate =
                    Sprite::Load(fmt::format("UI/Lobby/Image/{}/{}/{}", set, folder, name), Need::Optional))
                return plate;
        }
    }
    return Sprite::Load(fmt::format("UI/Lobby/Image/{}/{}", set, name), Need::Optional);
}

SpritePtr UIBase::GetImage_Event(std::string_view imageType, std::string_view itemType, std::string_view name) {
    return Sprite::Load(fmt::format("Images/Event_Item/{}/{}/{}", imageType, itemType, name), Need::Optional);
}

SpritePtr UIBase::GetShopImage(std::string_view type, std::string_view name, bool isShop) {
    return Sprite::Load(fmt::format("Images/{}{}/{}", isShop ? "Shop/" : "", type, name), Need::Optional);
}

SpritePtr UIBase::GetInvenImage(std::string_view type, std::string_view name) {
    return Sprite::Load(fmt::format("Images/Inven/{}/{}", type, name), Need::Optional);
}

SpritePtr UIBase::GetFlag(int country) {
    // Countries 0 to 6 keep their number; -1 and 7 both become 0.
    const int flag = country < 0 || country > kLastFlag ? kNoCountryFlag : country;
    SpritePtr picture = Sprite::Load(fmt::format("Images/Flag/Flag_{}", flag), Need::Optional);
    // A known country whose picture is missing also gets flag 0. This second load is not marked
    // optional, unlike the first.
    return picture ? picture : Sprite::Load(fmt::format("Images/Flag/Flag_{}", kNoCountryFlag));
}

std::string UIBase::StringBuilderCompose(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

} // namespace corvane
