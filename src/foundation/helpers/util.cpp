/*
 * Answers common questions about platform, scene, battle, room and account, and holds small
 * helpers for text, angles, curves and layers. The account answers read the player's records once
 * they exist. The battle answers go through a shared set of callbacks that another layer installs,
 * and a callback that is not set counts as no battle. Nothing is cached here, so each answer
 * reflects the state at the time of the call.
 */
#include "foundation/helpers/util.h"

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/texts/language_manager.h"

#include <fmt/format.h>

namespace corvane::inline Tavo::Util {
namespace {

constexpr TextId kClan{1500};
constexpr TextId kChannel{1915};
constexpr int kChannelsBeforeClanChannels = 11;
constexpr float kHalfTurn = 180;
constexpr float kFullTurn = 360;

// The callback is tested first because calling an empty std::function throws.
std::optional<EGameModeType> BattleMode() {
    return battleSource().gameMode ? battleSource().gameMode() : std::nullopt;
}

/// The mean of the slopes on both sides of a point; at an end, the one slope there is.
Vec3 TangentAt(std::span<const Vec3> points, std::size_t index) {
    // Needs at least two points: with one, before and after coincide and the division is by zero.
    // Inside the line the two indexes are 2 apart, at an end 1.
    const std::size_t before = index > 0 ? index - 1 : index;
    const std::size_t after = std::min(index + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

/// The cubic from a point to the next that leaves and arrives along their tangents.
Vec3 CurveAfter(std::span<const Vec3> points, std::size_t index, float t) {
    // This is the cubic Hermite form with its factors regrouped, and index + 1 must exist. At t =
    // 0 it gives the first point exactly, at t = 1 the second. At t = 0.5 each point weighs 0.5,
    // and the tangents weigh 0.125 and -0.125.
    const float rest = 1 - t;
    const Vec3 leaving = (1 + 2 * t) * points[index] + t * TangentAt(points, index);
    const Vec3 arriving = (1 + 2 * rest) * points[index + 1] - rest * TangentAt(points, index + 1);
    return rest * rest * leaving + t * t * arriving;
}

} // namespace

bool IsMobile() {
    return Application::isPhone();
}

bool IsPC() {
    return !Application::isPhone();
}

void HideMouse(bool hide) {
    Input::SetCursorLocked(hide);
}

bool IsScene(std::string_view name) {
    return Scenes::current() == name;
}

bool IsIngame() {
    return IsMapScene(LoadSceneManager::GetCurSceneType());
}

// The static is built on the first call, so callbacks can be installed whatever the order in which
// source files are initialised. The reference lets the installer write into the one shared
// instance.
BattleSource& battleSource() {
    static BattleSource source;
    return source;
}

bool IsTraining() {
    // An empty optional equals no mode, so both comparisons are false when there is no battle.
    const std::optional<EGameModeType> mode = BattleMode();
    return mode == EGameModeType::MODETYPE_TRAINING || mode == EGameModeType::MODETYPE_TUTORIAL;
}

bool IsEventMode() {
    return BattleMode() == EGameModeType::MODETYPE_EVENT;
}

bool IsCaptain() {
    // An id of 0 is still an id: the test below asks whether the optional holds a value, not
    // whether that value is nonzero.
    const std::optional<std::uint16_t> id = battleSource().playerId ? battleSource().playerId() : std::nullopt;
    return id && IsCaptain(*id);
}

bool IsCaptain(std::uint16_t memberId) {
    const QV_GAMEROOM_USERINFO* member = MyRoom().room_userdata.Find(memberId);
    return member && member->captain;
}

eGameServerType GetGameServerType() {
    // The existence test must come first, since the account is read only when the records are
    // there.
    return UserInfo::instance().exists() ? MyAccount().my_server_type : eGameServerType::Unknown;
}

bool IsNormalGameServerType() {
    return GetGameServerType() == eGameServerType::Normal;
}

bool IsClanGameServerType() {
    return GetGameServerType() == eGameServerType::Clan;
}

CHANNEL_TYPE GetGameChannelType() {
    return UserInfo::instance().exists() ? MyAccount().my_channel_type : CHANNEL_TYPE::Unknown;
}

bool IsNormalChannelType() {
    return GetGameChannelType() == CHANNEL_TYPE::CT_GENERAL;
}

bool IsClanChannelType() {
    return GetGameChannelType() == CHANNEL_TYPE::CT_CLAN_CHANNEL;
}

bool IsClanGameModeType(EGameModeType mode) {
    using enum EGameModeType;
    return mode == MODETYPE_CLAN || mode == MODETYPE_CLAN_SNIPERX || mode == MODETYPE_CLAN_LADDER;
}

bool IsClanGameModeType(std::uint8_t mode) {
    return IsClanGameModeType(static_cast<EGameModeType>(mode));
}

std::string ChangeClanChannelText(int channel, bool isForBox) {
    const std::string clan = TLanguageManager::GetText(kClan, Capitals::Yes);
    // Clan channels are numbered from 1 again after the first 11 channels, so channel 12 is shown
    // as 1 and channel 15 as 4.
    const int number = channel - kChannelsBeforeClanChannels;
    if (isForBox)
        return fmt::format("{}.{}", clan, number);
    return fmt::format("{} {} {}", clan, TLanguageManager::GetText(kChannel), number);
}

std::string GetString(std::initializer_list<std::string_view> pieces) {
    return fmt::format("{}", fmt::join(pieces, ""));
}

// Adds or takes off one turn at most: 190 becomes -170 and -200 becomes 160, but 600 only comes
// down to 240. Both -180 and 180 stay as they are.
float AngleCheck(float angle) {
    if (angle < -kHalfTurn)
        return angle + kFullTurn;
    return angle > kHalfTurn ? angle - kFullTurn : angle;
}

Vec2 AngleCheck(Vec2 angles) {
    return {AngleCheck(angles.x), AngleCheck(angles.y)};
}

Vec3 AngleCheck(Vec3 angles) {
    return {AngleCheck(angles.x), AngleCheck(angles.y), AngleCheck(angles.z)};
}

std::vector<Vec3> SmoothLine(std::span<const Vec3> points, float segmentSize) {
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        line.push_back(points[i]);
        // The last point has no successor, so this test must precede the use of points[i + 1]. A
        // segment size of zero or less returns the given points unchanged.
        if (i + 1 == points.size() || segmentSize <= 0)
            continue;
        // The count comes from the straight distance, rounded down. Points 10 apart with a segment
        // size of 2.5 give 4 parts, hence 3 added points; a distance below two segments adds none.
        const int count = static_cast<int>(glm::distance(points[i], points[i + 1]) / segmentSize);
        for (int step = 1; step < count; ++step)
            line.push_back(CurveAfter(points, i, static_cast<float>(step) / static_cast<float>(count)));
    }
    return line;
}

LayerMask GetLayerExcept(std::string_view layer) {
    return ~LayerBit(Layers::Number(layer));
}

void ChangeLayer(Object& object, std::string_view layer) {
    // The layer's number is looked up once, in the capture, and not again for each object.
    object.ForEachInTree([number = Layers::Number(layer)](Object& part) { part.SetLayer(number); });
}

} // namespace corvane::inline Tavo::Util
