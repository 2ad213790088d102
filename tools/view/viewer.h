#pragma once

#include "engine/render/texture.h"

#include <array>

namespace corvane::view {

/// What to show and from where; `corvane-view --help` explains each.
struct Options {
    std::vector<std::string> templates;
    std::vector<std::string> wear;
    std::vector<std::string> attach;
    std::string firstPerson;

    std::vector<float> from;
    std::vector<float> at;
    float fieldOfView = 0;
    int turntable = 1;
    std::array<int, 2> size{1280, 720};

    std::string controller;
    std::vector<std::string> parameters;
    std::vector<std::string> states;
    float stateTime = 0;
    float seconds = 0;

    std::string shadows;
    bool bloom = false;
    bool withoutAntiAliasing = false;
    int textureLimit = 0;
};

/// Sets the scene up and draws it. What goes wrong is a warning.
Bitmap TakePicture(const Options& options);

} // namespace corvane::view
