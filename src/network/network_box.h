#pragma once

namespace corvane {

/// Tells the player that the connection is lost. The box's button starts over from the title.
void OpenNetworkBox();

/// That button: keeps the platform sign-in and loads the title scene.
void BackToTitle(bool isOK);

} // namespace corvane
