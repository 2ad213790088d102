/*
 * Words a label from the language table when it starts and again on each change of language, then
 * picks its font. The fields are copied into members on attaching, so other code can still set
 * another id before SetText reads it.
 */
#include "foundation/texts/text_language.h"

#include "engine/ui/text.h"

namespace corvane::inline Tavo {

REGISTER_COMPONENT(TextLanguage);

void TextLanguage::Attached() {
    value = TextId{fields()["value"].AsInt()};
    isCapital = fields()["isCapital"].AsBool();
}

void TextLanguage::SetText() {
    Text* text = GetComponent<Text>();
    if (!text)
        return;
    // Measured once, because SetText overwrites the size: with a designed 20 and an extra of 2,
    // every call gives 22, where measuring again would give 24 on the second.
    if (designedSize_ <= 0)
        designedSize_ = text->fontSize();
    if (value.value > 0) {
        text->SetText(TLanguageManager::GetText(value, isCapital ? Capitals::Yes : Capitals::No));
        text->SetFontSize(designedSize_ + TLanguageManager::extraFontSize());
    }
    ChooseFont(*text);
}

void TextLanguage::ChooseFont(Text& text) const {
    if (fields()["useHemiFont"].AsBool())
        text.SetFont(Font::Load("Font/hemi head bd it"));
    else if (fields()["useSuiGenerisFont"].AsBool())
        text.SetFont(Font::Load("Font/sui generis rg"));
    else if (fields()["useNormalFont"].AsBool())
        text.SetFont(Font::BuiltIn());
}

} // namespace corvane::inline Tavo
