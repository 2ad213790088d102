#pragma once

#include "engine/ui/window.h"
#include "foundation/options/game_optione.h"
#include "foundation/texts/language_manager.h"
#include "journeys/weapons/weapon_journey.h"

#include <fmt/format.h>

namespace corvane {

/// One aspect of the screen in one language: 4:3 in Thai, 16:9 in English and 21:9 in Filipino, as the longest texts
/// meet the narrowest screen.
struct Aspect {
    int width;
    TLanguageManager::Language language;
};

inline std::string NameOf(const Aspect& aspect) {
    constexpr const char* kLanguages[] = {"", "Korean", "English", "Thai", "Filipino"};
    return fmt::format("{}x1080_{}", aspect.width, kLanguages[static_cast<int>(aspect.language)]);
}

inline const auto kAspects =
    testing::Values(Aspect{1440, TLanguageManager::Language::Thai}, Aspect{1920, TLanguageManager::Language::English},
                    Aspect{2520, TLanguageManager::Language::Filipino});

/// A journey at each aspect.
template <class Base>
class InAspect : public Base, public testing::WithParamInterface<Aspect> {
protected:
    InAspect() {
        Window::Resize(this->GetParam().width, 1080);
        Game_Optione::instance().LanguageValue.Set(static_cast<int>(this->GetParam().language) - 1);
    }

    void Picture(std::string_view what) {
        this->Shot(fmt::format("{}-{}", what, NameOf(this->GetParam())));
        EXPECT_THAT(Window::CutTexts(), testing::IsEmpty()) << what;
    }
};

/// A battle as it feels in the hand.
using FeelJourney = InAspect<WeaponJourney>;

} // namespace corvane
