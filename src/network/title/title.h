#pragma once

#include "foundation/scenes/scene_base.h"

namespace corvane {

/// Starts the title scene: loads what the whole game needs and fetches the client manager file. It stands before
/// Network_Title on their object, because a failed connect needs the canvas, the texts and GameNet.
class Title final : public SceneBase {
public:
    static void ClientManagerSetting(std::string_view text);
    /// Tells the player that the game cannot start; OK quits.
    static void ReportFailedStart();

private:
    void Created() override;
    void Started() override;
    Routine ClientManagerFileLoad();

    /// Failed downloads of the client manager file so far.
    int ClientDataTryCount = 0;
};

} // namespace corvane
