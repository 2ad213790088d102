/*
 * Shows a string through the properties of its view and keeps the unconverted string beside it,
 * since the view may hold markup instead. SetText and SetTextId both lead to Show, which strips
 * direction controls and converts colour tags. A translated text looks itself up again whenever
 * the translator raises `refreshed`, until SetText removes that handler.
 */
#include "engine/ui/text.h"

#include "engine/core/strings.h"
#include "engine/ui/color_tags.h"
#include "engine/ui/detail/stage.h"
#include "engine/ui/detail/view.h"
#include "engine/ui/translator.h"

namespace corvane {

REGISTER_COMPONENT(Text);

std::string Text::text() const {
    return text_ ? *text_ : view().Get("text").AsString();
}

void Text::SetText(std::string_view text) {
    if (translation_ != HandlerId::None)
        Translator::refreshed().Remove(std::exchange(translation_, HandlerId::None));
    // Before the first call text_ holds nothing and differs from every string, so even an empty
    // one replaces the template's text.
    if (text_ != text)
        Show(std::string{text});
}

void Text::SetTextId(int id, bool capitals) {
    // This must come before the handler is stored: SetText removes the one of an earlier id, and
    // would remove the new one too.
    SetText(Translator::Translate(id, capitals));
    translation_ =
        Translator::refreshed().Add(this, [this, id, capitals] { Show(Translator::Translate(id, capitals)); });
}

void Text::Show(std::string text) {
    // Names and lines come from other players, who must not turn the rest of a line round.
    text = WithoutDirectionControls(text);
    view().Set("text", colorTags() ? ColorTagsToMarkup(text) : text);
    text_ = std::move(text);
}

int Text::fontSize() const {
    return view().Get("size").AsInt();
}

void Text::SetFontSize(int size) {
    if (size != fontSize())
        view().Set("size", size);
}

bool Text::bestFit() const {
    return view().Get("bestFit").AsBool();
}

void Text::SetBestFit(bool bestFit) {
    view().Set("bestFit", bestFit);
}

void Text::SetFont(const FontPtr& font) {
    if (!font || view().Get("keepsFace").AsBool())
        return;
    view().Set("face", font->family);
    if (Stage::exists())
        Stage::instance().NoteFaces(view().item());
}

void Text::SetAlignment(Alignment alignment) {
    // Indexed by Alignment, so the order must match the enum.
    constexpr const char* kNames[] = {"AlignLeft", "AlignHCenter", "AlignRight"};
    view().Set("horizontalAlignment", kNames[static_cast<int>(alignment)]);
}

bool Text::colorTags() const {
    return view().Get("colorTags").AsBool();
}

void Text::SetColorTags(bool tags) {
    if (tags == colorTags())
        return;
    // The plain text must never be read as markup, not even until the next line.
    if (text_)
        view().Set("text", "");
    view().Set("colorTags", tags);
    // text_ still has its tags as written, so it can be converted afresh under the new setting.
    if (text_)
        Show(*text_);
}

float Text::preferredWidth() const {
    return view().preferredSize().x;
}

float Text::preferredHeight() const {
    return rect().preferredSize().y;
}

} // namespace corvane
