/*
 * Saves the window as a PNG in the scratch folder, then returns both the file's bytes and its
 * decoded pixels.
 */
#include "support/screenshot.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/window.h"
#include "support/scratch_folder.h"

#include <stb/stb_image.h>

namespace corvane {

Screenshot TakeScreenshot() {
    constexpr int kChannels = 3;
    const std::string file = ScratchFolder() + "/screenshot.png";
    Screenshot shot;
    int height = 0;
    // A failed save and an unreadable image both end up as null here, and the check below stops
    // the run.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes{
        Window::SaveScreenshot(file) ? stbi_load(file.c_str(), &shot.width, &height, nullptr, kChannels) : nullptr,
        stbi_image_free};
    if (!bytes)
        Log::Fatal("cannot take a screenshot");
    shot.png = *Files::Read(file);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * height);
    const stbi_uc* next = bytes.get();
    for (std::uint32_t& pixel : shot.pixels) {
        // Red 0x12, green 0x34 and blue 0x56 become 0x123456.
        pixel = next[0] << 16 | next[1] << 8 | next[2];
        next += kChannels;
    }
    return shot;
}

} // namespace corvane
