#include "foundation/screens/ui_base.h"

namespace corvane {
namespace {

/// Explains rank, pay and upkeep; all of it lies in the template.
class Lobby_PlayerInfoUI final : public UIBase {};

REGISTER_COMPONENT(Lobby_PlayerInfoUI);

} // namespace
} // namespace corvane
