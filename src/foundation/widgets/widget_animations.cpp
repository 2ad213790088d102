// Looping motions that a template puts on a widget. No code talks to them, so they need no header.

#include "engine/core/clock.h"
#include "engine/ui/widgets.h"

namespace corvane {
namespace {

/// Pulses its text between half and full opacity once a second.
class BlinkAnim final : public Component {
    void Update() override {
        if (auto* text = GetComponent<Text>())
            text->SetColor(kWhite.WithAlpha(Clamp01(time < 0.5f ? 1 - time : time)));
        time = (time > 1 ? 0 : time) + Time::delta();
    }

    float time = 0;
};

/// Grows by `_size` a second for `_upSizeTime` seconds and shrinks again.
class BounceAnim final : public Component {
    void Update() override {
        const float growing = fields()["_upSizeTime"].AsFloat();
        if (time > 2 * growing)
            time = 0;
        object().SetLocalScale(Vec3{1 + fields()["_size"].AsFloat() * (time <= growing ? time : 2 * growing - time)});
        time += Time::delta();
    }

    float time = 0;
};

/// Sweeps the light of the kit's Shine to and fro by `TimePlus` a frame, after `Offset` seconds. The light shows only
/// from 0 to 1, so `Minumum` and `Maximum` set the pauses.
class ShineAnim final : public Widget {
    static constexpr float kWidth = 0.3f;

    void Enabled() override { time = 0; }
    void Started() override { rect().SetProperty("_Width", kWidth); }
    void Update() override {
        if (time < fields()["Offset"].AsFloat()) {
            time += Time::delta();
            return;
        }
        rect().SetProperty("_Timer", value);
        value += fields()["TimePlus"].AsFloat(0.02f) * (isPlus ? 1.f : -1.f);
        if (value > fields()["Maximum"].AsFloat(5))
            isPlus = false;
        else if (value < fields()["Minumum"].AsFloat(-5))
            isPlus = true;
    }

    float time = 0;
    float value = -0.5f;
    bool isPlus = true;
};

/// Runs a banner's text to the left by `speed` a frame, from `rightStart_x` to `limited_x`.
class MoveText final : public Widget {
    void Update() override {
        Vec2 position = rect().position() - Vec2{fields()["speed"].AsFloat(3), 0};
        if (position.x < fields()["limited_x"].AsFloat(320))
            position.x = fields()["rightStart_x"].AsFloat(1600);
        rect().SetPosition(position);
    }
};

/// Takes the local position of the nearest object that the field `follower` names.
class follow final : public Component {
    void Started() override {
        for (const Object* scope = &object(); scope && !follower; scope = scope->parent())
            follower = scope->FindDescendant(fields()["follower"].AsString());
    }
    void Update() override {
        if (follower)
            object().SetLocalPosition(follower->localPosition());
    }

    Ref<Object> follower;
};

/// Lets the pointer hit its widget only inside the outline `points`, seen from the pivot, and lights it on hover.
class RaycastMask final : public Component {
    static constexpr Color kUnlit{0.39f, 0.39f, 0.39f};

    void Created() override {
        PointerEvents& pointer = PointerEvents::Of(object());
        pointer.hitShape = [outline = fields()["points"]](Vec2 point) { return Encloses(outline.items(), point); };
        pointer.entered.Add(this, &RaycastMask::MouseEnter);
        pointer.exited.Add(this, &RaycastMask::MouseExit);
    }

    void MouseEnter(const Pointer&) { Tint(kWhite); }
    void MouseExit(const Pointer&) { Tint(kUnlit); }

    void Tint(Color color) {
        if (auto* image = GetComponent<Image>())
            image->SetColor(color);
    }

    static bool Encloses(std::span<const Data> outline, Vec2 point) {
        bool isInside = false;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i].AsVec2() - point;
            const Vec2 b = outline[(i + 1) % outline.size()].AsVec2() - point;
            isInside ^= (a.y > 0) != (b.y > 0) && a.x - a.y * (b.x - a.x) / (b.y - a.y) > 0;
        }
        return isInside;
    }
};

REGISTER_COMPONENT(BlinkAnim);
REGISTER_COMPONENT(BounceAnim);
REGISTER_COMPONENT(ShineAnim);
REGISTER_COMPONENT(MoveText);
REGISTER_COMPONENT(follow);
REGISTER_COMPONENT(RaycastMask);

} // namespace
} // namespace corvane
