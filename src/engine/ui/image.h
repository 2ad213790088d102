#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace corvane {

/// A Picture, Icon, Swatch or ProgressBar of the kit; also a named Rectangle, which has only a colour.
class Image final : public Graphic {
public:
    SpritePtr sprite() const;
    /// Without a sprite a Picture draws nothing.
    void SetSprite(SpritePtr sprite);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// The share that is drawn, from 0 to 1; the template's `fill` says from which side.
    float fillAmount() const;
    void SetFillAmount(float amount);
};

} // namespace corvane
