/*
 * Makes the process's scratch folder at the first call and removes it with its contents at exit.
 */
#include "support/scratch_folder.h"

#include "engine/core/log.h"

#include <filesystem>

namespace corvane {
namespace {

struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data()))
            Log::Fatal("cannot make a scratch folder");
    }

    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // mkdtemp replaces the X's in place, so this holds the real name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "corvane-test-XXXXXX";
};

} // namespace

const std::string& ScratchFolder() {
    static const TemporaryFolder folder;
    return folder.path;
}

} // namespace corvane
