/*
 * Turns the command line into view::Options, has TakePicture draw them and writes the result as a
 * PNG. Problems are gathered as log warnings along the way, and the exit status is derived from
 * them at the end.
 */
#include "engine/core/log.h"
#include "view/viewer.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int kLargestSide = 8192;
constexpr int kMostPanels = 16;

void DescribeOptions(CLI::App& app, corvane::view::Options& options) {
    // Each use of such an option takes exactly one value; to give more, it is repeated. Otherwise
    // --wear would also swallow the template names that follow it.
    const auto repeated = [&](const char* name, std::vector<std::string>& values, const char* help) {
        app.add_option(name, values, help)->allow_extra_args(false);
    };
    app.add_option("templates", options.templates, "Templates, models or scenes: PATH or PATH@X,Y,Z[,YAW]");
    repeated("--wear", options.wear,
             "MODEL[:TEXT]: puts its skinned meshes (those with TEXT in the name) on each figure");
    repeated("--attach", options.attach, "BONE=TEMPLATE: puts a template under that bone of each figure");
    app.add_option("--first-person", options.firstPerson, "A template to hold under the camera");

    // The three numbers come as one argument, such as 0,1.5,-4. When the option is absent the
    // vector stays empty, which is how the viewer knows to choose a place itself.
    app.add_option("--from", options.from, "The camera's place; by default all is framed")->expected(3)->delimiter(',');
    app.add_option("--at", options.at, "What it looks at")->expected(3)->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Its vertical field of view");
    // The lower bound matters: TakePicture divides by this number.
    app.add_option("--turntable", options.turntable, "That many views, side by side")
        ->check(CLI::Range(1, kMostPanels));
    // The range applies to the width and the height separately, so 1280x720 passes and 0x720 is
    // refused.
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(1, kLargestSide));

    app.add_option("--controller", options.controller, "A state machine for every animator");
    repeated("--param", options.parameters, "NAME=VALUE: sets a parameter of every animator");
    repeated("--state", options.states, "A state to put every animator in");
    app.add_option("--time", options.stateTime, "The normalized time of those states");
    app.add_option("--seconds", options.seconds, "Lets the world run that long first");

    app.add_option("--shadows", options.shadows, "Overrides the sun's")->check(CLI::IsMember({"none", "hard", "soft"}));
    app.add_flag("--bloom", options.bloom, "Gives the camera bloom");
    app.add_flag("--no-anti-aliasing", options.withoutAntiAliasing);
    app.add_option("--texture-limit", options.textureLimit, "0 for full size to 3 for an eighth");
}

} // namespace

int main(int argc, char** argv) {
    using namespace corvane;
    view::Options options;
    std::string output = "view.png";
    CLI::App app{"Draws templates to a picture. The exit status is 1 if anything raised a warning."};
    DescribeOptions(app, options);
    app.add_option("-o,--output", output, "The PNG to write");
    CLI11_PARSE(app, argc, argv);

    // A failed write is logged as a warning too, so it also leads to exit status 1.
    if (!view::TakePicture(options).SavePng(output))
        Log::Warning("cannot write {}", output);
    return Log::warnings().empty() ? 0 : 1;
}
