#pragma once

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "foundation/helpers/enum_names.h"
#include "foundation/records/game_enums.h"
#include "network/wire/codes.h"

#include <concepts>
#include <functional>
#include <span>
#include <stdexcept>

/// The questions that code all over the client asks.
namespace corvane::inline Tavo::Util {

bool IsMobile();
bool IsPC();
/// Hides and locks the cursor, or shows and frees it.
void HideMouse(bool hide);

bool IsScene(std::string_view name);
/// True from the moment that a map starts to load.
bool IsIngame();

/// How the questions below learn of the battle, which lies above this layer and fills these in. Each gives nothing
/// while there is no battle, or no character of the player's own.
struct BattleSource {
    std::function<std::optional<EGameModeType>()> gameMode;
    std::function<std::optional<std::uint16_t>()> playerId;
};
BattleSource& battleSource();

/// Whether the running battle is played without a server: training or the tutorial.
bool IsTraining();
bool IsEventMode();
/// Whether the player's battle character belongs to the room's captain.
bool IsCaptain();
bool IsCaptain(std::uint16_t memberId);

/// Unknown before the player's records exist.
eGameServerType GetGameServerType();
bool IsNormalGameServerType();
bool IsClanGameServerType();
CHANNEL_TYPE GetGameChannelType();
bool IsNormalChannelType();
bool IsClanChannelType();
bool IsClanGameModeType(EGameModeType mode);
bool IsClanGameModeType(std::uint8_t mode);
/// The label of a clan channel: "CLAN.1" for the top bar's box, else "CLAN Channel 1".
std::string ChangeClanChannelText(int channel, bool isForBox);

std::string GetString(std::initializer_list<std::string_view> pieces);

/// Brings an angle that is less than a turn outside back into -180..180.
float AngleCheck(float angle);
Vec2 AngleCheck(Vec2 angles);
Vec3 AngleCheck(Vec3 angles);
/// A curve through the points, with a point about every `segmentSize`.
std::vector<Vec3> SmoothLine(std::span<const Vec3> points, float segmentSize);

LayerMask GetLayerExcept(std::string_view layer);
/// Puts the object, and every shown object below it, on that layer.
void ChangeLayer(Object& object, std::string_view layer);

/// The T that stands highest on the way from the object to the top of the tree.
template <typename T>
T* GetRootComponent(const Object& object) {
    T* higher = object.parent() ? GetRootComponent<T>(*object.parent()) : nullptr;
    return higher ? higher : object.GetComponent<T>();
}

template <typename E>
constexpr int GetEnumCount() {
    return static_cast<int>(kEnumerators<E>.size());
}

/// The first value follows the last.
template <typename E>
constexpr E EnumNext(E value) {
    for (const auto& enumerator : kEnumerators<E>) {
        if (enumerator.value > value)
            return enumerator.value;
    }
    return kEnumerators<E>.front().value;
}

/// The copy of one record. Records hold what they own by value, so the copy shares nothing with the original; a
/// pointer would be copied as the same pointer, and is refused.
template <std::copy_constructible T>
T Process(const T& obj) {
    static_assert(!std::is_pointer_v<T>, "a pointer's copy would share its target");
    return T(obj);
}

/// A copy of the record that shares nothing with it.
template <typename T>
T DeepClone(const T* obj) {
    if (!obj)
        throw std::invalid_argument("Object cannot be null.");
    return Process(*obj);
}

} // namespace corvane::inline Tavo::Util
