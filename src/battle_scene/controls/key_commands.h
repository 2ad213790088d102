/*
 * Gives each virtual key a type of its own behind one Command interface, so that code holding a
 * Command pointer or reference can run any key without knowing which one it is. The base takes an
 * action and drops it, and each derived class overrides Execute with an empty body, so running a
 * command changes no state. The classes hold no data and depend on no order of calls.
 */
#pragma once

#include <functional>

namespace corvane {

/// A virtual key as an object that does what the key stands for. No key does anything yet: the battle reads its keys
/// through the input manager.
class Command {
public:
    using Action = std::function<void()>;

    // Virtual, so that deleting a derived command through a Command pointer runs the right
    // destructor.
    virtual ~Command() = default;
    // The action comes by value and is never called, so even an empty std::function can be passed
    // here without throwing std::bad_function_call. The cast only marks the parameter as used on
    // purpose.
    virtual void Execute(Action actor) { static_cast<void>(actor); }
};

class CommandForward final : public Command {
public:
    void Execute(Action) override {}
};
class CommandBack final : public Command {
public:
    void Execute(Action) override {}
};
class CommandRight final : public Command {
public:
    void Execute(Action) override {}
};
class CommandLeft final : public Command {
public:
    void Execute(Action) override {}
};
class CommandRun final : public Command {
public:
    void Execute(Action) override {}
};
class CommandSit final : public Command {
public:
    void Execute(Action) override {}
};
class CommandJump final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWalk final : public Command {
public:
    void Execute(Action) override {}
};
class CommandFire final : public Command {
public:
    void Execute(Action) override {}
};
class CommandScope final : public Command {
public:
    void Execute(Action) override {}
};
class CommandReload final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeapon1 final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeapon2 final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeapon3 final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeapon4 final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeapon5 final : public Command {
public:
    void Execute(Action) override {}
};
class CommandEscape final : public Command {
public:
    void Execute(Action) override {}
};
class CommandOption final : public Command {
public:
    void Execute(Action) override {}
};
class CommandWeaponData final : public Command {
public:
    void Execute(Action) override {}
};

} // namespace corvane
