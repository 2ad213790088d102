/*
 * Runs a state machine on an object's tree, from parameters that game code sets by name.
 * `SetController` loads the machine and its parameters, and the playback, which binds clips and
 * drives the objects, is built once the animator has been shown. Each step advances all layers,
 * clears the triggers and then either leaves the poses to the objects or mixes and applies them at
 * once. The playback refers to the machine, so it has to go first when the machine is replaced.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/core/log.h"

#include <cmath>

namespace corvane {

using namespace animation;

namespace {

constexpr std::string_view kVariantMark = "{}";

// Clip "run_{}" with variant "rifle" becomes "run_rifle". Only the first mark is replaced, and a
// name without one comes back unchanged.
std::string WithVariant(std::string clipName, std::string_view variant) {
    if (const std::size_t mark = clipName.find(kVariantMark); mark != std::string::npos)
        clipName.replace(mark, kVariantMark.size(), variant);
    return clipName;
}

} // namespace

/// A machine at work on one animator's objects. Where it drives only places, as a figure's bones, each object is
/// left its pose and mixed alone when something reads it or changes it: in a step without drawing most bones are
/// never read.
struct Animator::Playback final : PendingPose {
    /// What writing one object's place reads of the rig and the layers, in one cache line.
    struct alignas(64) Placed {
        // Stays zero for a property without a channel, so it may be used only where `channels`
        // isn't -1.
        std::array<Vec4, 3> rest{};
        std::array<std::int32_t, 3> channels{-1, -1, -1};
        /// A bit for each layer whose mask holds the object.
        std::uint32_t layers = 0;
    };
    // Three vectors of 16 bytes, three channels of 4 and the 4 bytes of layer bits make 64.
    static_assert(sizeof(Placed) == 64);

    // One layer for each bit of `Placed::layers`.
    static constexpr std::size_t kMostLayersLeft = 32;

    Playback(Object& root, const StateMachine& stateMachine, const std::string& ownSource)
        : machine(stateMachine), rig(root) {
        // The animator's own clips come first, so `BindClip` prefers them to the machine's clips
        // of the same name.
        if (!ownSource.empty())
            sources.push_back(ClipSource::Load(ownSource));
        for (const std::string& path : machine.clipSources)
            sources.push_back(ClipSource::Load(path));

        // The rig must know every channel before the first player sizes itself by it.
        std::vector<LayerClips> clips;
        for (const Layer& layer : machine.layers)
            clips.push_back(BindLayer(layer));
        for (std::size_t i = 0; i < clips.size(); ++i)
            players.emplace_back(machine.layers[i], std::move(clips[i]), rig);
        pose = rig.restPose();
        for (std::uint32_t target = 0; target < rig.targets().size(); ++target) {
            // Every object counts as written at the start, so the first `LeavePose` reaches them
            // all.
            written.push_back(target);
            Placed& placed = placing.emplace_back();
            for (std::size_t property = 0; property < placed.channels.size(); ++property) {
                if (const std::optional<std::size_t> channel = rig.targets()[target].channels[property]) {
                    placed.channels[property] = static_cast<std::int32_t>(*channel);
                    placed.rest[property] = rig.restPose()[*channel];
                }
            }
            // A machine of more layers writes its poses at once and never reads these bits.
            for (std::size_t layer = 0; layer < std::min(players.size(), kMostLayersLeft); ++layer)
                placed.layers |= players[layer].Masks(target) ? std::uint32_t{1} << layer : 0;
        }
    }

    // Objects keep a reference to the playback that their pose was left to, so it must stay where
    // it was made.
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // An object may still be waiting for its pose from this playback. It is settled now, while the
    // rig and the players exist, as a later read would call into a destroyed playback.
    ~Playback() {
        for (const Rig::Target& target : rig.targets()) {
            if (target.object && target.object->isPoseLeftTo(*this))
                target.object->SettlePose();
        }
    }

    /// Leaves the pose of this step to every object that was written since the last; the others still have theirs
    /// left.
    void LeavePose() {
        // `WritePose` appends to `written` during the loop below, so the loop walks the swapped
        // list instead. `leaving` is empty before the swap, which leaves `written` empty to
        // collect the objects of the next step.
        std::swap(leaving, written);
        for (const std::uint32_t target : leaving) {
            Object* object = rig.targets()[target].object;
            // Where the object doesn't take the pose for later, it is written here, which also
            // lists the object again for the next step.
            if (object && !object->LeavePose(*this, target))
                WritePose(*object, target);
        }
        leaving.clear();
    }

    // Mixes one object's place from the layers' present state. It starts at rest and lays the
    // layers over it in order, so later layers act on the result of earlier ones.
    void WritePose(Object& object, std::uint32_t target) override {
        const Placed& placed = placing[target];
        std::array<Vec4, 3> place = placed.rest;
        for (std::size_t layer = 0; layer < players.size(); ++layer) {
            // The shift binds before the mask: with bits 101, layers 0 and 2 are laid over and
            // layer 1 is passed by. The shift stays in range because poses are left only with 32
            // layers or fewer.
            if (placed.layers >> layer & 1)
                players[layer].LayOver(target, placed.channels, placed.rest, place);
        }
        // A property without a channel is passed as null, since its entry in `place` holds only
        // the default zeros.
        const auto valueOf = [&](Property property) {
            const auto index = static_cast<std::size_t>(property);
            return placed.channels[index] >= 0 ? &place[index] : nullptr;
        };
        Rig::Place(object, valueOf(Property::Position), valueOf(Property::Rotation), valueOf(Property::Scale));
        // Without this the object would be missed by the next `LeavePose` and keep an old pose.
        written.push_back(target);
    }

    /// Whether the objects may be left their poses.
    bool leavesPoses() const { return rig.drivesPlacesOnly() && players.size() <= kMostLayersLeft; }

    // The result is indexed by variant, then state, then blend point, in the machine's order. A
    // clip that wasn't found keeps its slot as null, so the indices still match.
    LayerClips BindLayer(const Layer& layer) {
        LayerClips clips;
        for (const Variant& variant : layer.variants) {
            auto& ofVariant = clips.emplace_back();
            for (const State& state : layer.states) {
                auto& ofState = ofVariant.emplace_back();
                for (const BlendPoint& point : state.points)
                    ofState.push_back(BindClip(point.clip, variant));
            }
        }
        return clips;
    }

    // Names are tried in the variant's order, each in all sources before the next name. A clip for
    // the first name in the last source therefore beats one for the second name in the first
    // source.
    const BoundClip* BindClip(const std::string& name, const Variant& variant) {
        for (const std::string& variantName : variant.names) {
            for (const auto& source : sources) {
                if (const Clip* clip = source ? source->Find(WithVariant(name, variantName)) : nullptr)
                    return &rig.Bind(*clip);
            }
        }
        Log::Warning("state machine \"{}\": there is no clip \"{}\"", machine.name, name);
        return nullptr;
    }

    const LayerPlayer* player(int layer) const {
        return layer >= 0 && layer < std::ssize(players) ? &players[layer] : nullptr;
    }

    AnimatorState Describe(int layer, const LayerPlayer::Run& run) const {
        return {machine.layers[layer].states[run.state].name, static_cast<float>(run.time)};
    }

    // Owned by the animator's `machine_`, which must outlive this playback.
    const StateMachine& machine;
    std::vector<std::shared_ptr<const ClipSource>> sources;
    Rig rig;
    std::vector<LayerPlayer> players;
    Pose pose;
    std::vector<Placed> placing;
    /// The objects written since their pose was last left to them.
    std::vector<std::uint32_t> written;
    // A member and not a local, so that the two lists trade their memory from step to step.
    std::vector<std::uint32_t> leaving;
};

REGISTER_COMPONENT(Animator);

Animator::Animator() = default;

// Defined here because destroying the `unique_ptr` needs the full type of `Playback`.
Animator::~Animator() = default;

void Animator::Attached() {
    speed_ = fields()["speed"].AsFloat(speed_);
    SetController(fields()["controller"].AsString());
}

void Animator::Created() {
    wasShown_ = true;
    StartPlayback();
}

// Switching off the component alone keeps its state. When the object itself is hidden, every layer
// goes back to its default state and pending triggers are dropped; other parameters keep their
// values.
void Animator::Disabled() {
    if (object().activeInTree() || !playback_)
        return;
    ClearTriggers();
    for (std::size_t i = 0; i < playback_->players.size(); ++i)
        playback_->players[i].Jump(machine_->layers[i].defaultState, 0);
}

void Animator::SetController(std::string_view path) {
    // The next machine takes what it finds for the rest pose.
    if (playback_)
        playback_->rig.Apply(playback_->rig.restPose());
    // Must come before `machine_` changes, as the playback holds a reference to the old machine.
    playback_.reset();
    parameters_.clear();
    machine_ = path.empty() ? nullptr : StateMachine::Load(path);
    if (!machine_)
        return;
    // Keeps `parameters_` parallel to the machine's list, so an index from `FindParameter` fits
    // both.
    for (const Parameter& parameter : machine_->parameters)
        parameters_.push_back(parameter.initial);
    // Before the first showing only the parameters are set up, and `Created` starts the playback.
    if (wasShown_)
        StartPlayback();
}

void Animator::StartPlayback() {
    if (machine_)
        playback_ = std::make_unique<Playback>(object(), *machine_, fields()["clips"].AsString());
}

std::string_view Animator::controllerName() const {
    return machine_ ? machine_->name : std::string_view{};
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<std::size_t> index = machine_ ? machine_->FindParameter(name) : std::nullopt;
    // An infinite or NaN value is dropped and the parameter keeps its last one.
    if (index && std::isfinite(value))
        parameters_[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<std::size_t> index = machine_ ? machine_->FindParameter(name) : std::nullopt;
    return index ? parameters_[*index] : 0;
}

void Animator::ClearTriggers() {
    // Without a machine `parameters_` is empty, so the loop never touches the null pointer.
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (machine_->parameters[i].isTrigger)
            parameters_[i] = 0;
    }
}

int Animator::layerCount() const {
    return machine_ ? static_cast<int>(machine_->layers.size()) : 0;
}

AnimatorState Animator::currentState(int layer) const {
    const LayerPlayer* player = playback_ ? playback_->player(layer) : nullptr;
    return player ? playback_->Describe(layer, player->current()) : AnimatorState{};
}

AnimatorState Animator::nextState(int layer) const {
    // `inTransition` has already checked the playback and the layer, so both can be used here
    // without another test.
    return inTransition(layer) ? playback_->Describe(layer, *playback_->player(layer)->next()) : AnimatorState{};
}

bool Animator::inTransition(int layer) const {
    const LayerPlayer* player = playback_ ? playback_->player(layer) : nullptr;
    return player && player->inTransition();
}

bool Animator::IsInState(std::string_view name, int layer) const {
    // Outside a transition the next state's name is empty, and an empty argument would match it.
    return !name.empty() && (currentState(layer).name == name || nextState(layer).name == name);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    bool isKnown = false;
    // Before the first showing there is no playback, so the result is false even for a state the
    // machine has.
    for (std::size_t i = 0; playback_ && i < playback_->players.size(); ++i) {
        if (const std::optional<std::size_t> index = machine_->layers[i].FindState(state)) {
            playback_->players[i].Jump(*index, normalizedTime);
            isKnown = true;
        }
    }
    return isKnown;
}

void Animator::Advance(float seconds) {
    if (!playback_)
        return;
    for (LayerPlayer& player : playback_->players)
        player.Advance(seconds * speed_, parameters_);
    // Cleared only after all layers have advanced, so that each of them sees the same triggers.
    ClearTriggers();
    if (playback_->leavesPoses()) {
        playback_->LeavePose();
        return;
    }
    // Layers are laid over what is already there, so each step has to start from rest and not from
    // the last pose.
    playback_->pose = playback_->rig.restPose();
    for (LayerPlayer& player : playback_->players)
        player.LayOver(playback_->pose);
    playback_->rig.Apply(playback_->pose);
}

} // namespace corvane
