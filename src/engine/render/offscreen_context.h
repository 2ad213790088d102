#pragma once

#include <memory>

namespace corvane {

/// An OpenGL context without a window, made current when it is made. Failing to get one ends the program.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();

    /// Makes it current again, where another has been made current since.
    void MakeCurrent();

private:
    struct State;

    std::unique_ptr<State> state_;
};

} // namespace corvane
