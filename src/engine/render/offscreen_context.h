#pragma once

#include <memory>

namespace corvane {

/// An OpenGL context without a window, current for as long as it lives. Failing to get one ends the program.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace corvane
