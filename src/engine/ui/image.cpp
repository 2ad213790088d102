/*
 * Forwards an image's sprite and fill to its view and keeps no copy; without a sprite the native
 * size changes nothing.
 */
#include "engine/ui/image.h"

#include "engine/ui/detail/view.h"

namespace corvane {

REGISTER_COMPONENT(Image);

SpritePtr Image::sprite() const {
    return view().sprite();
}

void Image::SetSprite(SpritePtr sprite) {
    view().SetSprite(std::move(sprite));
}

void Image::SetNativeSize() {
    if (const SpritePtr shown = sprite())
        rect().SetSize(shown->size());
}

float Image::fillAmount() const {
    return view().Get("fillAmount").AsFloat(1);
}

void Image::SetFillAmount(float amount) {
    // NaN fails every comparison a clamp makes, so it is replaced first.
    view().Set("fillAmount", std::isnan(amount) ? 0 : Clamp01(amount));
}

} // namespace corvane
