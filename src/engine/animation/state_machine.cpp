/*
 * Turns an ".animator.json" file into a StateMachine in which states and parameters refer to each
 * other by index instead of by name. StateMachine::Load answers from a cache by path, and on a
 * miss hands the parsed file to a temporary MachineReader. The reader takes parameters before
 * layers, and in each layer states before transitions, because every step looks up names that the
 * earlier ones stored. A name that is not found is logged, and the piece that needed it is dropped
 * or keeps its default. Condition::Holds then tests a list of current values by those same
 * indices.
 */
#include "engine/animation/state_machine.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace corvane::animation {
namespace {

template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
    // When two entries share a name the first one wins, and the second can't be reached by name.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

/// One name or a list of them.
std::vector<std::string> ReadNames(const Data& data) {
    std::vector<std::string> names;
    // A single string is viewed as a span of one, so both spellings go through the same loop.
    for (const Data& item : data.isString() ? std::span{&data, 1} : data.items())
        names.push_back(item.AsString());
    return names;
}

// Flags become 1 or 0, so that a condition written as true can be compared with a parameter kept
// as a float.
float ReadNumberOrFlag(const Data& data) {
    return data.isNumber() ? data.AsFloat() : data.AsBool() ? 1.0f : 0.0f;
}

// Equality has no sign here: it is written as a bare value, which ReadCondition handles itself.
std::optional<Condition::Test> ReadTest(std::string_view sign) {
    using enum Condition::Test;
    return sign == ">"    ? std::optional(Greater)
           : sign == "<"  ? std::optional(Less)
           : sign == "!=" ? std::optional(Unequal)
                          : std::nullopt;
}

/// Reads one machine, and reports its mistakes under its path.
class MachineReader {
public:
    explicit MachineReader(std::string_view path) : path_(path) {}

    // Callable only on a temporary, since it moves the finished machine out and leaves the reader
    // spent.
    StateMachine Read(const Data& data) && {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
        // name; "units/guard" gives "guard".
        machine_.name = path_.substr(path_.rfind('/') + 1);
        machine_.clipSources = ReadNames(data["clips"]);
        for (const auto& [name, kind] : data["parameters"].members()) {
            const bool isTrigger = kind["type"].AsString(kind.AsString()) == "trigger";
            machine_.parameters.push_back({name, isTrigger, ReadNumberOrFlag(kind["default"])});
        }
        for (const Data& layer : data["layers"].items())
            machine_.layers.push_back(ReadLayer(layer));
        return std::move(machine_);
    }

private:
    // Hands the lookup's result through unchanged, so that a caller can wrap any search in it and
    // only a failure is logged.
    template <class T>
    std::optional<T> Require(std::optional<T> found, std::string_view kind, std::string_view name) const {
        if (!found)
            Log::Warning("state machine \"{}\": there is no {} \"{}\"", path_, kind, name);
        return found;
    }

    // A field that was left out is no mistake and gives nothing in silence; a name that matches no
    // parameter gives nothing with a warning.
    std::optional<std::size_t> FindParameter(const Data& name) const {
        if (name.isNull())
            return std::nullopt;
        return Require(machine_.FindParameter(name.AsString()), "parameter", name.AsString());
    }

    std::optional<std::size_t> FindState(const Layer& layer, std::string_view name) const {
        return Require(layer.FindState(name), "state", name);
    }

    // All states are read before the first transition, so a transition may lead to a state that
    // stands later in the file.
    Layer ReadLayer(const Data& data) const {
        Layer layer;
        layer.mask = ReadNames(data["mask"]);
        ReadVariants(data["variants"], layer);
        for (const auto& [name, state] : data["states"].members())
            layer.states.push_back(ReadState(name, state));
        // Keeps the promise that a layer has at least one state, which makes index 0 a valid
        // default.
        if (layer.states.empty())
            layer.states.emplace_back();
        if (data.Has("default"))
            layer.defaultState = FindState(layer, data["default"].AsString()).value_or(0);

        for (const Data& transition : data["transitions"].items())
            AddTransition(transition, layer);
        for (const auto& [name, state] : data["states"].members()) {
            // "next" is short for an unconditional transition with exit time 1. It is added after
            // the written transitions, so it comes last in its state's list.
            if (state.Has("next"))
                AddTransition(Data{{{"from", name}, {"to", state["next"]}, {"exit", 1}, {"fade", state["fade"]}}},
                              layer);
        }
        return layer;
    }

    void ReadVariants(const Data& data, Layer& layer) const {
        const std::vector<std::string> fallbacks = ReadNames(data.Has("default") ? data["default"] : Data{""});
        layer.variantParameter = FindParameter(data["by"]);
        // The fallbacks must go in first, because the first variant is the one that serves
        // unlisted values.
        layer.variants.push_back({0, fallbacks});
        for (const auto& [value, names] : data["values"].members()) {
            Variant& variant = layer.variants.emplace_back(Variant{0, ReadNames(names)});
            std::from_chars(value.data(), value.data() + value.size(), variant.value);
            // The value's own names stay ahead of the shared ones: with the default ["a", "b"] and
            // "2": "c", variant 2 holds c, a, b.
            variant.names.insert(variant.names.end(), fallbacks.begin(), fallbacks.end());
        }
    }

    State ReadState(const std::string& name, const Data& data) const {
        State state;
        state.name = name;
        state.loops = data["loop"].AsBool();
        state.speed = data["speed"].AsFloat(1);
        state.rateParameter = FindParameter(data["rate"]);
        // Only a positive length counts; zero or none leaves the field empty.
        if (data["length"].AsFloat() > 0)
            state.length = data["length"].AsFloat();
        if (data.Has("clip"))
            state.points.push_back({data["clip"].AsString()});

        const Data& blend = data["blend"];
        // A single name drives x alone, while a list names the parameters for x and y.
        state.xParameter = FindParameter(blend.isList() ? blend[0] : blend);
        state.yParameter = FindParameter(blend[1]);
        for (const Data& point : data["points"].items())
            state.points.push_back({point[0].AsString(), {point[1].AsFloat(), point[2].AsFloat()}});
        // Points at (0,1), (1,0) and (0,0) end up as (0,0), (1,0), (0,1). Points in the same place
        // keep the file's order.
        std::ranges::stable_sort(state.points, {}, [](const BlendPoint& point) {
            return std::pair{point.place.y, point.place.x};
        });
        return state;
    }

    // Takes a bare value for equality or a pair of sign and number: [">", 2] holds above 2. Both
    // lookups run before the return, so two mistakes in one condition give two warnings.
    std::optional<Condition> ReadCondition(const std::string& name, const Data& data) const {
        const std::optional<std::size_t> parameter = FindParameter(name);
        const std::string sign = data[0].AsString();
        const auto test = data.isList() ? Require(ReadTest(sign), "comparison", sign) : Condition::Test::Equal;
        if (!parameter || !test)
            return std::nullopt;
        return Condition{*parameter, *test, ReadNumberOrFlag(data.isList() ? data[1] : data)};
    }

    void AddTransition(const Data& data, Layer& layer) const {
        const std::optional<std::size_t> to = FindState(layer, data["to"].AsString());
        if (!to)
            return;
        Transition transition{*to, {}, std::nullopt, data["fade"].AsFloat(kDefaultFade)};
        if (data.Has("exit"))
            transition.exitTime = data["exit"].AsFloat();
        for (const auto& [name, value] : data["when"].members()) {
            const std::optional<Condition> condition = ReadCondition(name, value);
            // One unreadable condition drops the whole transition; kept without it, the transition
            // would be taken more freely than was written.
            if (!condition)
                return;
            transition.conditions.push_back(*condition);
            // A single trigger among the conditions is enough to set this.
            transition.restarts |= machine_.parameters[condition->parameter].isTrigger;
        }

        if (!data.Has("from"))
            layer.fromAnyState.push_back(transition);
        for (const std::string& name : ReadNames(data["from"])) {
            // Every named state gets its own copy, and an unknown name costs only that one copy.
            if (const std::optional<std::size_t> from = FindState(layer, name))
                layer.states[*from].transitions.push_back(transition);
        }
    }

    // Only a view, so the text must outlive the reader.
    std::string_view path_;
    StateMachine machine_;
};

} // namespace

// The index is not checked against the span, so the values must come in the order and number of
// the machine's parameters.
bool Condition::Holds(std::span<const float> parameters) const {
    const float actual = parameters[parameter];
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::Unequal: return actual != value;
    case Test::Greater: return actual > value;
    case Test::Less: return actual < value;
    }
    return false;
}

std::optional<std::size_t> Layer::FindState(std::string_view name) const {
    return IndexOf(states, name);
}

std::optional<std::size_t> StateMachine::FindParameter(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName);
}

std::shared_ptr<const StateMachine> StateMachine::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const StateMachine>, std::less<>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const std::optional<Data> file = Resources::ReadData(path, ".animator.json");
    // A failed load is stored as null too, so a bad file is read and reported only once.
    return loaded[std::string{path}] = file ? std::make_shared<StateMachine>(MachineReader{path}.Read(*file)) : nullptr;
}

} // namespace corvane::animation
