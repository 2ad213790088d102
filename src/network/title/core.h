#pragma once

#include "engine/core/component.h"
#include "network/title/client_data.h"

namespace corvane {

/// The application as the game sees it, from the first title to the end. It shares the resource "Core" with GameNet.
class Core final : public Component {
public:
    static void QuitGame();
    /// For a message box whose OK ends the game.
    static void QuitIfOk(bool isOK);
    static void AskToQuit();

    /// The manager file's line that this client obeys; an empty one, without access, when the file has none.
    ClientData ownClientData() const;

    static inline Ref<Core> instance;

    bool bPaused = false;
    /// Set when the manager file has been read, and cleared by the title screen when it acts on it.
    bool ClientDataSetting = false;
    std::map<std::string, ClientData> clientData;

private:
    void Created() override;
};

} // namespace corvane
