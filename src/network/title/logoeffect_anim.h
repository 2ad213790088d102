#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace corvane {

class Image;

/// Fades its image in and out once it is shown, and starts the title music. With the field `repeats` it goes on.
class logoeffectAnim final : public Component {
public:
    Routine effectStart();

    /// Raised at the end of each run.
    Event<> EventFucntion;
    /// The runs so far.
    int cnt = 0;

private:
    void Started() override;
    static void StartMusic();
    Routine FadeTo(float alpha);

    Ref<Image> image_;
    float alphaValue = 0;
};

} // namespace corvane
