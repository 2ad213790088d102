#pragma once

#include "engine/render/texture.h"

namespace corvane {

class Camera;

/// Draws the world without screens into a picture that no window shows, for tools and tests. It needs a display.
class OffscreenDisplay {
public:
    /// Ends the program when OpenGL is not to be had. `samples` gives the display's own picture samples, as some
    /// windows have, 0 for none.
    OffscreenDisplay(int width, int height, int samples = 0);
    ~OffscreenDisplay();

    /// Draws what the main camera sees, and waits until that is done.
    void Draw();
    /// Draws, and reads the picture back.
    Bitmap Capture();
    /// What a widget that shows this camera would get, with premultiplied alpha.
    Bitmap Capture(Camera& camera);
    /// What the main camera's own picture holds beside the display's, in bytes.
    std::size_t pictureBytes() const;

private:
    struct State;

    Bitmap ReadPixels(unsigned texture) const;

    std::unique_ptr<State> state_;
};

} // namespace corvane
