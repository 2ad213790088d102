/*
 * Runs the art build from the command line. The arguments become build options, one call does the
 * build, and its report supplies the table of times and the errors. The exit code is a success
 * only when the report holds no errors.
 */
#include "art/core/build.h"
#include "art/core/hash.h"
#include "engine/core/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace corvane::art;

// Takes its own copy, so sorting leaves the report's order alone. The slowest jobs come last, next
// to the total.
void PrintTimes(std::vector<FinishedJob> jobs) {
    std::ranges::sort(jobs, {}, &FinishedJob::seconds);
    double total = 0;
    for (const FinishedJob& job : jobs) {
        fmt::print("{:7.3f} {}\n", job.seconds, job.name);
        total += job.seconds;
    }
    fmt::print("{:7.3f} processor seconds for {} jobs\n", total, jobs.size());
}

} // namespace

int main(int argc, char** argv) {
    BuildOptions options;
    std::vector<std::string> folders;
    bool times = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--times") {
            times = true;
        } else if (argument == "--only" && index + 1 < argc) {
            options.only = argv[++index];
        } else {
            folders.emplace_back(argument);
        }
    }
    if (folders.size() != 2) {
        fmt::print(stderr, "usage: corvane-art ASSETS OUT [--only TEXT] [--times]\n");
        return EXIT_FAILURE;
    }
    options.assets = folders[0];
    options.output = folders[1];
    // Hashes the running program itself, so a changed tool gets another version. Where
    // `/proc/self/exe` cannot be read, the path it was started with stands in.
    options.toolVersion =
        Hash(corvane::Files::Read("/proc/self/exe").value_or(corvane::Files::Read(argv[0]).value_or("")));

    const BuildReport report = Build(options);
    if (times) {
        PrintTimes(report.made);
    }
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
