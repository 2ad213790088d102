#pragma once

#include "engine/core/event.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

#include <optional>

namespace corvane {

/// A piece of text: a Label, Heading, Note or Paragraph of the kit.
class Text final : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    std::string text() const;
    /// From here on the text no longer follows the template's `textId`.
    void SetText(std::string_view text);
    /// Shows a text of the language table, and follows a change of language.
    void SetTextId(int id, bool capitals = false);

    /// With best fit this is the largest size used.
    int fontSize() const;
    void SetFontSize(int size);
    bool bestFit() const;
    /// Without best fit a text that is too long is cut short with an ellipsis.
    void SetBestFit(bool bestFit);
    /// A heading keeps its face, and no font changes nothing.
    void SetFont(const FontPtr& font);
    void SetAlignment(Alignment alignment);

    bool colorTags() const;
    /// Lets "<color=#RRGGBB>" and "</color>" colour parts of the text. Any other markup is always shown as it is.
    void SetColorTags(bool colorTags);

    /// The width of the text on one line, right at once after SetText.
    float preferredWidth() const;
    /// The height of the text at its present width.
    float preferredHeight() const;

private:
    void Show(std::string text);

    std::optional<std::string> text_;
    HandlerId translation_ = HandlerId::None;
};

} // namespace corvane
