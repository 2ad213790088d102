#pragma once

#include "foundation/screens/ui_base.h"

namespace corvane {

/// Waits for the identity service and the manager file, then leads to the login, an update or the maintenance screen.
class TitleUI final : public UIBase {
public:
    void OnOpen(const UIArgs& args = {}) override;

    /// Gives way to the login screen.
    void Next();
    /// Starts over with the session server, on new channels.
    static void SessionServer_ReConnectReq();
    static void QuitGame();

    /// The patcher has dropped the connection.
    bool net_disconnect = false;

private:
    Routine plugin_check();
    void ObeyManagerFile();
    /// The update box's button.
    static void callback(bool isOK);
};

} // namespace corvane
