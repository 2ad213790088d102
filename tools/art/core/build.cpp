/*
 * Runs the makers for declarations whose inputs, outputs or tool version have changed, and leaves
 * the other jobs alone. What each job read and wrote is kept in a manifest in the output folder,
 * which is read at the start of a run and written at its end. All tasks are planned first, then
 * worked off by several threads, each task by one of them. Checks across tasks, the removal of old
 * files and the report follow once the threads have ended.
 */
#include "art/core/build.h"

#include "art/core/parser.h"
#include "engine/core/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

namespace corvane::art {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifestName = "/.manifest";

/// What one job read and wrote when it last ran.
struct Record {
    // Zero marks a job without a good last run, so that it is tried again.
    std::uint64_t fingerprint = 0;
    std::set<std::string> inputs;
    std::set<std::string> outputs;
};

using Manifest = std::map<std::string, Record>;

struct Task {
    std::string name;
    const Statement* declaration = nullptr;
    const Maker* maker = nullptr;
    Record record;
    std::optional<double> seconds; ///< Set once it has been made in this run.
    std::string error;
};

void Store(const std::string& path, std::string_view bytes) {
    if (!Files::Write(path, bytes))
        throw std::runtime_error("cannot write " + path);
}

// An unreadable manifest gives an empty map, so every job counts as new. Lines before the first
// job name are skipped, and a fingerprint that is not a number stays 0.
Manifest ReadManifest(const std::string& path) {
    Manifest manifest;
    Record* record = nullptr;
    for (const std::string& line : Split(Files::Read(path).value_or(""), '\n')) {
        // The min is for empty lines, on which substr(1) would throw.
        const std::string value = line.substr(std::min<std::size_t>(1, line.size()));
        if (line.starts_with('*')) {
            // The pointer stays valid while more jobs are added, because a std::map does not move
            // its entries.
            record = &manifest[value];
        } else if (record == nullptr || value.empty()) {
            continue;
        } else if (line.starts_with('#')) {
            std::from_chars(value.data(), value.data() + value.size(), record->fingerprint);
        } else {
            (line.starts_with('<') ? record->inputs : record->outputs).insert(value);
        }
    }
    return manifest;
}

void WriteManifest(const std::string& path, const std::vector<Task>& tasks) {
    // Sorted by job name, so the file does not depend on the order of the declarations. The keys
    // are views into the tasks, which outlive this map.
    std::map<std::string_view, std::string> entries;
    for (const Task& task : tasks) {
        std::string& text = entries[task.name] = fmt::format("*{}\n#{}\n", task.name, task.record.fingerprint);
        for (const std::string& input : task.record.inputs) {
            text += fmt::format("<{}\n", input);
        }
        for (const std::string& output : task.record.outputs) {
            text += fmt::format(">{}\n", output);
        }
    }
    std::string whole;
    for (const auto& [name, text] : entries) {
        whole += text;
    }
    Store(path, whole);
}

// Processor time of the calling thread, so a job is not charged for waiting while others run. Both
// readings must come from the same thread.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
}

/// One run of the tool.
class Builder {
public:
    explicit Builder(const BuildOptions& options)
        : options_(options), library_(LoadLibrary(options.assets)), previous_(ReadManifest(manifestPath())) {}

    BuildReport Run() {
        for (const Statement& declaration : library_.declarations()) {
            Plan(declaration);
        }
        // Returns only when all workers have ended, so the steps below need no lock. Shared
        // outputs are rejected before the manifest is written, so that the zeroed fingerprints are
        // saved.
        RunTasks();
        RejectSharedOutputs();
        RemoveStaleOutputs();
        WriteManifest(manifestPath(), tasks_);

        BuildReport report;
        for (const Task& task : tasks_) {
            // A job that was up to date or filtered out has neither an error nor a time, and is
            // not reported.
            if (task.error.empty() && task.seconds) {
                report.made.push_back({task.name, *task.seconds});
            } else if (!task.error.empty() && std::ranges::count(report.errors, task.error) == 0) {
                report.errors.push_back(task.error);
            }
        }
        return report;
    }

private:
    std::string manifestPath() const { return options_.output + std::string(kManifestName); }
    std::string outputPath(const std::string& name) const { return options_.output + '/' + name; }

    void Plan(const Statement& declaration) {
        if (std::ranges::count(options_.makers, declaration.keyword, &Maker::kind) == 0) {
            declaration.Fail(fmt::format("nothing makes a '{}'", declaration.keyword));
        }
        for (const Maker& maker : options_.makers) {
            // A kind whose maker has no function is accepted but gives no task. A kind with
            // several makers gives one task for each.
            if (maker.kind == declaration.keyword && maker.make != nullptr) {
                const std::string name = fmt::format("{} {} {}", maker.kind, declaration.name(), maker.name);
                // For a new job, previous_[name] adds an empty record, which has no outputs and so
                // makes nothing stale.
                tasks_.push_back({name, &declaration, &maker, previous_[name], {}, {}});
            }
        }
    }

    void RunTasks() {
        std::atomic<std::size_t> next = 0;
        // Declared after the counter, so the threads are joined before the counter that they use
        // goes away.
        std::vector<std::jthread> workers;
        // hardware_concurrency() may return 0, and at least one worker is needed.
        for (unsigned count = std::max(1U, std::thread::hardware_concurrency()); count > 0; --count) {
            workers.emplace_back([&] {
                for (std::size_t index = next++; index < tasks_.size(); index = next++) {
                    Attempt(tasks_[index]);
                }
            });
        }
    }

    // Nothing derived from std::exception may leave here, as it would end the program from a
    // worker thread. A job that the filter skips keeps its old record, and with it its files and
    // its manifest entry.
    void Attempt(Task& task) {
        try {
            if (task.name.find(options_.only) != std::string::npos) {
                Update(task);
            }
        } catch (const DescriptionError& error) {
            Reject(task, error.what());
        } catch (const std::exception& error) {
            Reject(task, fmt::format("{}: {}", task.declaration->place, error.what()));
        }
    }

    // The outputs stay in the record, so a job whose maker fails does not lose the files of its
    // last good run.
    static void Reject(Task& task, std::string error) {
        task.error = std::move(error);
        task.record.fingerprint = 0;
    }

    void Update(Task& task) {
        Job job(library_, options_.assets);
        const std::uint64_t seed = task.declaration->hash(options_.toolVersion);
        const auto exists = [this](const std::string& name) { return fs::exists(outputPath(name)); };
        // Uses the inputs of the last run, as the new ones are not known until the maker has run.
        if (job.fingerprint(task.record.inputs, seed) == task.record.fingerprint &&
            std::ranges::all_of(task.record.outputs, exists)) {
            return;
        }
        const double start = ThreadSeconds();
        task.maker->make(*task.declaration, job);
        task.record = {job.fingerprint(job.inputs(), seed), job.inputs(), {}};
        const std::lock_guard lock(writing_);
        for (const auto& [name, bytes] : job.outputs()) {
            // Noted before the write, so that a file is still tracked if writing it fails.
            task.record.outputs.insert(name);
            Store(outputPath(name), bytes);
        }
        task.seconds = ThreadSeconds() - start;
    }

    void RejectSharedOutputs() {
        std::map<std::string, Task*> writers;
        for (Task& task : tasks_) {
            for (const std::string& name : task.record.outputs) {
                if (const auto [first, added] = writers.emplace(name, &task); !added) {
                    // The file holds the bytes of whichever job wrote last, so both jobs have to
                    // run again next time, though only the later one in the list gets the error.
                    first->second->record.fingerprint = 0;
                    Reject(task, fmt::format("{}: '{}' is also made by {}", task.declaration->place, name,
                                             first->second->declaration->place));
                }
            }
        }
    }

    // Also covers jobs whose declaration is gone. If the last run made a.png and b.png and the
    // tasks now list only b.png, a.png is deleted.
    void RemoveStaleOutputs() const {
        std::set<std::string> stale;
        for (const auto& [name, record] : previous_) {
            stale.insert(record.outputs.begin(), record.outputs.end());
        }
        for (const Task& task : tasks_) {
            for (const std::string& name : task.record.outputs) {
                stale.erase(name);
            }
        }
        for (const std::string& name : stale) {
            fs::remove(outputPath(name));
        }
    }

    // Has to stay the first member: library_ and previous_ are initialised from it in the order of
    // declaration. It is a reference, so the caller's options must outlive the builder.
    const BuildOptions& options_;
    Library library_;
    Manifest previous_;
    std::vector<Task> tasks_;
    std::mutex writing_;
};

} // namespace

Library LoadLibrary(const std::string& assets) {
    // A directory is listed in no fixed order; the set sorts the paths, so the declarations come
    // in the same order on each run.
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets + "/art")) {
        if (entry.path().extension() == ".art") {
            files.insert(entry.path().string());
        }
    }
    std::vector<Statement> parsed;
    for (const std::string& file : files) {
        std::ranges::move(Parse(Files::Read(file).value(), file), std::back_inserter(parsed));
    }
    return Library(parsed);
}

BuildReport Build(const BuildOptions& options) {
    try {
        return Builder(options).Run();
    } catch (const std::exception& error) {
        return {{}, {error.what()}};
    }
}

} // namespace corvane::art
