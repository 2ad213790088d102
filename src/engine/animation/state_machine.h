#pragma once

#include "engine/core/maths.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::animation {

inline constexpr float kDefaultFade = 0.1f;

/// A named input of a machine. Whatever its kind, its value is kept as a float.
struct Parameter {
    std::string name;
    bool isTrigger = false;
    float initial = 0;
};

/// A test of one parameter.
struct Condition {
    enum class Test { Equal, Unequal, Greater, Less };

    std::size_t parameter = 0;
    Test test = Test::Equal;
    float value = 0;

    bool Holds(std::span<const float> parameters) const;
};

/// A way into a state, and when it is taken.
struct Transition {
    std::size_t to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;
    float fade = kDefaultFade;
    /// Whether, from any state, it also leaves its own.
    bool restarts = false;
};

/// A clip's place in a blend.
struct BlendPoint {
    /// May hold "{}" for the layer's variant.
    std::string clip;
    Vec2 place{0};
};

/// One clip or a blend of several, with how it plays and how it is left.
struct State {
    std::string name;
    /// Sorted by y, then x. A plain clip is one point.
    std::vector<BlendPoint> points;
    std::optional<std::size_t> xParameter;
    std::optional<std::size_t> yParameter;
    std::optional<std::size_t> rateParameter;
    std::optional<float> length;
    float speed = 1;
    bool loops = false;
    std::vector<Transition> transitions;
};

/// The names that may stand for "{}" while the layer's parameter has one value, best first.
struct Variant {
    int value = 0;
    std::vector<std::string> names;
};

/// States of which one plays at a time, on a part of the body.
struct Layer {
    /// At least one.
    std::vector<State> states;
    std::size_t defaultState = 0;
    std::vector<Transition> fromAnyState;
    std::vector<std::string> mask;
    std::optional<std::size_t> variantParameter;
    /// The first serves every value that has none of its own.
    std::vector<Variant> variants;

    std::optional<std::size_t> FindState(std::string_view name) const;
};

/// The contents of an ".animator.json" file, shared by all the animators that run it.
struct StateMachine {
    std::string name;
    std::vector<std::string> clipSources;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    std::optional<std::size_t> FindParameter(std::string_view parameterName) const;

    /// Read once. A missing or damaged file is a warning and gives nothing; a mistake inside it is a warning, and the
    /// machine does without that piece.
    static std::shared_ptr<const StateMachine> Load(std::string_view path);
};

} // namespace corvane::animation
