#include "engine/platform/application.h"

#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/input/input_feed.h"
#include "engine/platform/heap_reserve.h"
#include "engine/platform/preferences.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QGyroscope>
#include <QStandardPaths>
#include <QUrl>

#include <clocale>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace corvane {
namespace {

bool hasRealDisplay = false;
bool hasBegunQuitting = false;

QUrl ToUrl(std::string_view text) {
    return QUrl{QString::fromUtf8(text.data(), std::ssize(text)), QUrl::StrictMode};
}

void ChooseWindowSystem(Application::Display display) {
    if (display == Application::Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return;
    }
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    // Mouse look re-centres the cursor, which only X11 allows.
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("corvane: there is no display to open a window on (DISPLAY is not set)\n", stderr);
        std::exit(EXIT_FAILURE);
    }
#endif
}

/// Where the processor draws, the game's memory also holds what a graphics card would, so what is kept besides counts.
void KeepLessMemory() {
#ifdef __GLIBC__
    // The rasteriser's and the painters' threads would otherwise get arenas of their own, which keep what they free.
    constexpr int kArenas = 4;
    mallopt(M_ARENA_MAX, kArenas);
    // Left to itself, the allocator raises the size above which a block gets pages of its own to that of each such
    // block freed, up to 32 MB; the rasteriser's pictures and buffers then land in the heap, where what they leave
    // when freed is kept in holes. Held at its first value, a large block goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(HeapReserve::kOwnPagesFrom));
#endif
    // Qt's atlases of small pictures would be 2048 texels a side; pictures that do not fit go into textures of their
    // own, so smaller ones show the same and keep less empty room.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

} // namespace

struct Application::Host {
    /// Keeps the sensor running only while the game asks for it.
    void FollowGyroscope() {
        if (!Input::isGyroscopeEnabled() || !hasRealDisplay) {
            gyroscope.reset();
        } else if (!gyroscope) {
            gyroscope = std::make_unique<QGyroscope>();
            gyroscope->setAxesOrientationMode(QSensor::AutomaticOrientation);
            gyroscope->start();
        } else if (const QGyroscopeReading* reading = gyroscope->reading()) {
            InputFeed::SetRotationRate(glm::radians(Vec3{reading->x(), reading->y(), reading->z()}));
        }
    }

    void FollowState(Qt::ApplicationState state) {
        const bool isInBackground = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
        if (std::exchange(isPaused, isInBackground) == isInBackground)
            return;
        onPause().Raise(isInBackground);
        // A phone may end a game in the background without another word.
        Preferences::Save();
    }

    int argumentCount = 1;
    char programName[8] = "corvane";
    char* arguments[2] = {programName, nullptr};
    QGuiApplication application{argumentCount, arguments};
    std::unique_ptr<QGyroscope> gyroscope;
    HandlerId gyroscopeHandler = HandlerId::None;
    bool isPaused = false;
};

Application::Application(Display display) {
    hasRealDisplay = display == Display::Real;
    hasBegunQuitting = false;
    KeepLessMemory();
    ChooseWindowSystem(display);
    host_ = std::make_unique<Host>();
    // Qt adopts the user's locale, under which C libraries would read "0.5" as 0.
    std::setlocale(LC_NUMERIC, "C");
    QGuiApplication::setApplicationDisplayName("Corvane");
    QObject::connect(&host_->application, &QGuiApplication::applicationStateChanged,
                     [host = host_.get()](Qt::ApplicationState state) { host->FollowState(state); });
    host_->gyroscopeHandler = World::On(Phase::Input).Add([host = host_.get()] { host->FollowGyroscope(); });
    if (hasRealDisplay)
        Mixer::Open();
}

Application::~Application() {
    Quit();
    World::Clear();
    Preferences::Save();
    World::On(Phase::Input).Remove(host_->gyroscopeHandler);
    Mixer::Close();
}

bool Application::hasDisplay() {
    return hasRealDisplay;
}

Platform Application::platform() {
    const std::string name = Settings::String("platform");
    return name == "android" ? Platform::Android : name == "ios" ? Platform::Ios : Platform::Desktop;
}

std::string Application::persistentFolder() {
    std::string folder = Settings::String("data_dir");
    if (folder.empty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
                 "/corvane/players/" + Settings::String("account");
    }
    Files::CreateFolder(folder);
    return folder;
}

void Application::ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::Quit() {
    if (!std::exchange(hasBegunQuitting, true))
        onQuit().Raise();
}

bool Application::isQuitting() {
    return hasBegunQuitting;
}

Event<>& Application::onQuit() {
    static Event<> event;
    return event;
}

Event<bool>& Application::onPause() {
    static Event<bool> event;
    return event;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url) || (hasRealDisplay && !QDesktopServices::openUrl(ToUrl(url))))
        return false;
    onUrlOpened().Raise(std::string{url});
    return true;
}

Event<const std::string&>& Application::onUrlOpened() {
    static Event<const std::string&> event;
    return event;
}

bool IsWebAddress(std::string_view url) {
    const QUrl parsed = ToUrl(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

} // namespace corvane
