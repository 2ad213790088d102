#pragma once

namespace corvane {

/// The switches that hold for all drawing; a change shows in the next frame.
struct GraphicsQuality {
    static constexpr int kMaxTextureLimit = 3;
    static constexpr int kAntiAliasingSamples = 4;

    /// How often textures are halved: 0 for full size, up to 3 for an eighth.
    int textureLimit = 0;
    /// Samples a pixel: 0 or 4.
    int antiAliasing = 0;

    static GraphicsQuality& current() {
        static GraphicsQuality quality;
        return quality;
    }
};

} // namespace corvane
