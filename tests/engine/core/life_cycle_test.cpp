#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "support/frames.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

std::vector<std::string> calls;

std::string TakeCalls() {
    return Join(std::exchange(calls, {}), " ");
}

/// Writes down each hook as "<object>.<hook>", then does what the test gave it for that hook.
class Probe final : public Component {
public:
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& hook) {
        calls.push_back(object().name() + "." + hook);
        if (on.contains(hook))
            on[hook]();
    }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }
};

Probe& MakeProbe(std::string name, Object* parent = nullptr) {
    return Object::Create(std::move(name), parent).AddComponent<Probe>();
}

/// Too short for a physics step.
void Tick() {
    World::Step(0);
}

Routine NoteNextFrame() {
    co_await NextFrame();
    calls.push_back("routine");
}

TEST(LifeCycle, AFrameRunsItsPhasesInOrder) {
    Probe& probe = MakeProbe("a");
    Tick();
    EXPECT_EQ(TakeCalls(), "a.created a.enabled a.started a.update a.late");

    for (const auto& [phase, name] : {std::pair{Phase::Physics, "physics"},
                                      {Phase::Input, "input"},
                                      {Phase::Animation, "animation"},
                                      {Phase::Present, "present"}})
        World::On(phase).Add(&probe, [name = name] { calls.push_back(name); });
    probe.StartRoutine(NoteNextFrame());
    Object& doomed = MakeProbe("b").object();
    doomed.Destroy();
    TakeCalls();
    World::Step(0.03f);
    EXPECT_EQ(TakeCalls(), "a.fixed physics input a.update routine animation a.late b.disabled b.destroyed present");
}

TEST(LifeCycle, PhysicsStepsFiftyTimesASecondAndCatchUpIsCapped) {
    int steps = 0;
    Probe& probe = MakeProbe("a");
    probe.on["fixed"] = [&] {
        ++steps;
        EXPECT_EQ(Time::delta(), 0.02f);
    };
    Tick();
    StepFrames(145, 1.f / 144);
    EXPECT_EQ(std::exchange(steps, 0), 50);
    World::Step(60);
    EXPECT_EQ(steps, 12);
}

TEST(LifeCycle, HiddenObjectsAreCreatedAndStartedOnlyOnceShown) {
    Object& screen = Object::Create("screen");
    screen.SetActive(false);
    screen.AddComponent<Probe>();
    MakeProbe("cell", &screen);
    Tick();
    EXPECT_EQ(TakeCalls(), "");

    screen.SetActive(true);
    screen.SetActive(false);
    Tick();
    EXPECT_EQ(TakeCalls(), "cell.created cell.enabled screen.created screen.enabled cell.disabled screen.disabled");

    screen.child(0)->SetActive(false);
    screen.SetActive(true);
    Tick();
    EXPECT_EQ(TakeCalls(), "screen.enabled screen.started screen.update screen.late");
}

TEST(LifeCycle, AComponentThatHidesItselfWhenCreatedIsNeverEnabled) {
    Object& object = Object::Create("a");
    object.SetActive(false);
    object.AddComponent<Probe>().on["created"] = [&] { object.SetActive(false); };
    object.SetActive(true);
    object.Destroy();
    Tick();
    EXPECT_EQ(TakeCalls(), "a.created a.destroyed");
}

TEST(LifeCycle, AnUpdateMayCreateHideAndDestroy) {
    Probe& first = MakeProbe("a");
    const Ref<Probe> hidden = MakeProbe("b");
    const Ref<Probe> doomed = MakeProbe("c");
    Tick();
    TakeCalls();

    first.on["update"] = [&] {
        MakeProbe("new");
        hidden->object().SetActive(false);
        doomed->object().Destroy();
        first.object().Destroy();
        EXPECT_TRUE(doomed) << "references hold until the end of the frame";
        EXPECT_EQ(World::Find("c"), nullptr);
    };
    Tick();
    EXPECT_EQ(TakeCalls(), "a.update new.created new.enabled b.disabled new.started new.late "
                           "c.disabled c.destroyed a.disabled a.destroyed");
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(hidden);
}

TEST(LifeCycle, LastHooksSeeTheirNeighboursAndMayDestroyMore) {
    Probe& parent = MakeProbe("parent");
    const Ref<Probe> child = MakeProbe("child", &parent.object());
    const Ref<Probe> other = MakeProbe("other");
    parent.on["destroyed"] = [&] {
        EXPECT_EQ(parent.object().Find("child"), &child->object());
        other->object().Destroy();
    };
    child->object().Destroy();
    parent.object().Destroy();
    Tick();
    EXPECT_FALSE(child);
    EXPECT_FALSE(other);
    EXPECT_EQ(std::ranges::count(calls, "child.destroyed"), 1);
}

TEST(LifeCycle, AReferenceStaysEmptyWhenItsSlotIsReused) {
    const Ref<Object> old = Object::Create("old");
    old->Destroy();
    Tick();
    const Ref<Object> fresh = Object::Create("fresh");
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
    EXPECT_DEATH(old->name(), "empty reference.*Object");
}

TEST(LifeCycle, ARemovedComponentLeavesItsObject) {
    const Ref<Probe> probe = MakeProbe("a");
    Object& object = probe->object();
    probe->StartRoutine(NoteNextFrame());
    probe->RemoveFromObject();
    EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
    Tick();
    EXPECT_EQ(TakeCalls(), "a.created a.enabled a.disabled a.destroyed");
    EXPECT_FALSE(probe);
    EXPECT_TRUE(object.components().empty());
}

TEST(Event, HandlersMayComeAndGoDuringARaise) {
    Event<int> event;
    Object& owner = Object::Create("owner");
    HandlerId second{};
    event.Add([&](int value) {
        calls.push_back(Format("first{0}", value));
        event.Remove(second);
        if (value == 1)
            event.Add([](int late) { calls.push_back(Format("late{0}", late)); });
    });
    second = event.Add([](int) { calls.push_back("second"); });
    event.Add(&owner, [](int value) { calls.push_back(Format("owned{0}", value)); });

    event.Raise(1);
    owner.Destroy();
    Tick();
    event.Raise(2);
    EXPECT_EQ(TakeCalls(), "first1 owned1 first2 late2");
}

} // namespace
} // namespace corvane
