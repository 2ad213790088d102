#pragma once

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_owner.h"
#include "foundation/screens/ui_args.h"
#include "foundation/screens/ui_type.h"
#include "foundation/texts/language_manager.h"
#include "network/wire/wire_types.h"

namespace corvane {

class Dropdown;
class Image;
class InputField;
class Layout;
class ModelView;
class ScrollView;
class Slider;
class Text;
class Toggle;

/// The base of every screen. UIManager creates a screen once, then shows and hides it until the scene changes.
class UIBase : public WidgetOwner {
public:
    // The sets of numbered pictures, and the two sizes of a rank.
    static constexpr std::string_view kRankImage = "RankImage";
    static constexpr std::string_view kEmblemImage = "EmblemImage";
    static constexpr std::string_view kTitleImage = "TitleImage";
    static constexpr int kSmallRank = 66;
    static constexpr int kLargeRank = 120;

    /// Once, after the component hooks Created and Enabled. An override calls this first, then binds its widgets.
    virtual void OnCreate();
    /// Shows the screen in front of its siblings.
    virtual void OnOpen(const UIArgs& args = {});
    /// Hides the screen. It is also called on a screen that is hidden already.
    virtual void OnClose();
    /// For an open screen that has composed texts of its own; captions given by id follow the language by themselves.
    virtual void OnLanguageChanged() {}
    /// Tells the game server that the player has left a tab.
    virtual void ExitTap();

    eUItype type() const { return type_; }
    bool isOpen() const { return object().active(); }

    /// Asks the game server for the cash balance.
    static void CheckBalance();
    /// A request without a body for the game server; the network layer above sends it.
    static Event<CommandId>& requestRaised();

    /// Makes a rectangle cover the display.
    static void SetUISize(Rect& rect);

    static std::string GetLanguageText(TextId id, Capitals capitals = Capitals::No) {
        return TLanguageManager::GetText(id, capitals);
    }
    /// The pieces joined in order.
    static std::string StringBuilderCompose(std::initializer_list<std::string_view> pieces);
    /// 1000 as "1,000".
    static std::string GetMoneyToString(int money);
    /// The numbers of a code such as "255/128/0"; nothing unless there are at least three and all are numbers.
    static std::optional<std::vector<float>> colorCodeConversion(std::string_view code);
    /// White for an empty code and black for a broken one.
    static Color returnColor(std::string_view code);

    // Pictures. The servers may name one that this client lacks, so a missing picture gives nothing and no warning.
    static SpritePtr GetImage(int number, std::string_view set, int size = 0);
    static SpritePtr GetImage(std::string_view name, std::string_view set);
    static SpritePtr GetImage_Event(std::string_view imageType, std::string_view itemType, std::string_view name);
    static SpritePtr GetShopImage(std::string_view type, std::string_view name, bool isShop);
    static SpritePtr GetInvenImage(std::string_view type, std::string_view name);
    /// Flag 0 for an unknown country.
    static SpritePtr GetFlag(int country);

private:
    friend class UIManager;

    eUItype type_ = eUItype::None;
};

} // namespace corvane
