#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>
#include <string_view>

namespace corvane {

enum class Platform { Desktop, Android, Ios };

/// The process as the operating system sees it. There is one, made before the window and ended after it.
class Application {
public:
    /// Without a display nothing is shown or heard and no other program is started, but everything else runs.
    enum class Display { Real, None };

    /// Ends the program with one line when a real display is asked for and there is none.
    explicit Application(Display display);
    ~Application();

    static bool hasDisplay();
    /// The setting "platform".
    static Platform platform();
    static bool isPhone() { return platform() != Platform::Desktop; }
    /// Where files outlive the run; it exists.
    static std::string persistentFolder();

    /// Delivers what the system has sent since the last call, without waiting.
    static void ProcessEvents();

    /// Raises `onQuit` once; the main loop ends after this frame.
    static void Quit();
    static bool isQuitting();
    static Event<>& onQuit();
    /// True when the game goes to the background, false when it returns.
    static Event<bool>& onPause();

    /// Hands an http or https address to the browser; anything else is refused.
    static bool OpenUrl(std::string_view url);
    static Event<const std::string&>& onUrlOpened();

private:
    struct Host;
    std::unique_ptr<Host> host_;
};

/// Whether the text is a well-formed http or https address with a host.
bool IsWebAddress(std::string_view url);

} // namespace corvane
