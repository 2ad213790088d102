#pragma once

#include <any>
#include <concepts>
#include <utility>

namespace corvane {

/// What a screen is opened with: nothing, or one value of the type that the screen declares as its `Args`.
/// `UIManager::OpenUI<Screen>(args)` checks that type when it compiles.
class UIArgs {
public:
    UIArgs() = default;
    template <class Args>
    requires(!std::same_as<Args, UIArgs>) explicit UIArgs(Args args) : value_(std::move(args)) {}

    /// Nothing when the screen was opened without arguments.
    template <class Args>
    const Args* As() const {
        return std::any_cast<Args>(&value_);
    }

private:
    std::any value_;
};

} // namespace corvane
