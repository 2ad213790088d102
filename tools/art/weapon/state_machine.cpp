/*
 * Writes a weapon's animation machine as JSON, with its states taken from the clips of the
 * handling. MainLayer holds the clips that are not marked left, and each left clip gets a
 * LeftLayer of its own. Both turn kActions into transitions through OnTrigger, and
 * WeaponStateMachine adds the parameters which those transitions and the states' rates name.
 */
#include "art/weapon/state_machine.h"

#include "art/weapon/weapon_components.h"

#include <nlohmann/json.hpp>

namespace corvane::art {
namespace {

using Json = nlohmann::json;

/// A state that the game asks for by its number in "AnimationType".
struct Action {
    std::string_view state;
    int number;
    double fade;
};

// Equip cuts, since a freshly shown weapon would otherwise be seen at rest before it is drawn.
constexpr Action kActions[] = {{"Idle", 1, 0.1},     {"Reload", 2, 0.1}, {"Fire", 3, 0.02},  {"Equip", 4, 0},
                               {"Unequip", 5, 0.05}, {"Fire2", 6, 0.02}, {"Idle2", 7, 0.25}, {"Reload2", 8, 0.05}};
// The state Move lasts while the parameter "Move" has this value; any other number leads back to
// Idle.
constexpr int kMoving = 9;
constexpr double kGaitFade = 0.18;
constexpr double kUsualFade = 0.1;

Json OnTrigger(std::string_view state, const Action& action) {
    return {{"to", state}, {"when", {{"Trigger", true}, {"AnimationType", action.number}}}, {"fade", action.fade}};
}

// A clip ends in one of three ways: it loops, it holds with neither "loop" nor "next", or it goes
// on to its next state. A plain Fire gets next Idle with a fade of 0.1.
Json State(const Statement& clip) {
    const std::string& name = clip.name();
    Json state{{"clip", name}};
    if (name == "Move") {
        state["rate"] = "MultiMove";
    } else if (name == "Equip" || name == "Unequip") {
        state["rate"] = "EquipSpeed";
    }
    if (clip.hasWord("loops")) {
        state["loop"] = true;
    } else if (!clip.hasWord("holds")) {
        state["next"] = clip.text("next", "Idle");
        state["fade"] = clip.number("fade", kUsualFade);
    }
    return state;
}

Json MainLayer(const Statement& handling) {
    Json layer{{"default", "Idle"}};
    for (const Statement* clip : handling.all("clip")) {
        if (clip->text("side", "") != "left") {
            layer["states"][clip->name()] = State(*clip);
        }
    }
    Json& transitions = layer["transitions"];
    for (const Action& action : kActions) {
        // An action without a clip gets no transition, so its number starts nothing in this layer.
        if (layer["states"].contains(action.state)) {
            transitions.push_back(OnTrigger(action.state, action));
        }
    }
    // Only the idle states lead to Move, so walking does not cut into a reload.
    transitions.push_back(
        {{"from", Json::array({"Idle", "Idle2"})}, {"to", "Move"}, {"when", {{"Move", kMoving}}}, {"fade", kGaitFade}});
    transitions.push_back(
        {{"from", "Move"}, {"to", "Idle"}, {"when", {{"Move", Json::array({"!=", kMoving})}}}, {"fade", kGaitFade}});
    return layer;
}

/// The left gun of a pair fires on a layer of its own, which gives way to everything but the right gun's shots.
Json LeftLayer(const Statement& clip) {
    Json layer{{"default", "Rest"}, {"mask", Json::array({std::string(kLeftPrefix) + "gun"})}};
    layer["states"]["Rest"] = Json::object();
    layer["states"][clip.name()] = {{"clip", clip.name()}, {"next", "Rest"}};
    for (const Action& action : kActions) {
        // With a left clip Fire2, number 6 starts it, number 2 leads to Rest, and number 3, the
        // right gun's Fire, matches nothing.
        if (action.state != "Fire") {
            layer["transitions"].push_back(OnTrigger(action.state == clip.name() ? action.state : "Rest", action));
        }
    }
    return layer;
}

} // namespace

std::string WeaponStateMachine(const Statement& handling, const std::string& clips) {
    const Json rate{{"type", "float"}, {"default", 1}};
    Json machine{{"clips", clips}};
    machine["parameters"] = {
        {"Trigger", "trigger"}, {"AnimationType", "int"}, {"Move", "int"}, {"MultiMove", rate}, {"EquipSpeed", rate}};
    machine["layers"].push_back(MainLayer(handling));
    for (const Statement* clip : handling.all("clip")) {
        if (clip->text("side", "") == "left") {
            machine["layers"].push_back(LeftLayer(*clip));
        }
    }
    return machine.dump(2);
}

} // namespace corvane::art
