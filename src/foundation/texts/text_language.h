#pragma once

#include "engine/core/component.h"
#include "foundation/texts/language_manager.h"

namespace corvane {
class Text;
}

namespace corvane::inline Tavo {

/// Fills the text that it sits on from the language table and chooses its font. A label that needs no other font just
/// gives the kit its `textId`. Fields: `value`, `isCapital`, `useNormalFont`, `useSuiGenerisFont`, `useHemiFont`.
class TextLanguage final : public Component, public LanguageListener {
public:
    /// 0 or less leaves the text alone.
    TextId value;
    bool isCapital = false;

    void SetText();
    void LanguageChanged() override { SetText(); }

private:
    void Attached() override;
    void Started() override { SetText(); }
    void ChooseFont(Text& text) const;

    int designedSize_ = 0;
};

} // namespace corvane::inline Tavo
