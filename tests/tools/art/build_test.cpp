/*
 * Tests incremental building with a toy maker whose notes are short text files. Each Run writes
 * the description into the scratch assets, builds, keeps the errors and returns the names of the
 * notes made. Runs within a test share one output folder, so each starts from what the earlier
 * ones left, and the returned names show what was redone.
 */
#include "art/core/build.h"
#include "engine/core/files.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace corvane::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes its `text`, or what its other options point at.
void MakeNote(const Statement& note, Job& job) {
    // Each option ties the note to something different: its own text, another note's statement, an
    // asset file, or the list of all notes. The tests change these one at a time.
    std::string text = note.text("text", "");
    if (note.has("quote"))
        text += job.Get("note", note.text("quote"), note).text("text");
    if (note.has("asset"))
        text += job.ReadAsset(note.text("asset"), note);
    if (note.hasWord("count"))
        text += std::to_string(job.All("note").size());
    job.Write(note.text("file", note.name()), text);
}

class ArtBuild : public testing::Test {
protected:
    ArtBuild() {
        options.assets = ScratchFolder() + "/assets";
        options.output = ScratchFolder() + "/out";
        options.makers = {{"note", "MakeNote", MakeNote}};
    }

    void WriteAsset(const std::string& path, std::string_view text) const {
        // ASSERT_TRUE returns from the function it stands in, so this one must return void.
        ASSERT_TRUE(Files::Write(options.assets + '/' + path, text));
    }

    /// The names of the notes that were made.
    std::vector<std::string> Run(std::string_view description) {
        WriteAsset("art/notes.art", description);
        const BuildReport report = Build(options);
        errors = report.errors;
        std::vector<std::string> made;
        for (const FinishedJob& job : report.made)
            made.push_back(Split(job.name, ' ').at(1));
        return made;
    }

    std::optional<std::string> Output(const std::string& name) const {
        return Files::Read(options.output + '/' + name);
    }

    BuildOptions options;
    std::vector<std::string> errors;
};

TEST_F(ArtBuild, RedoesOnlyWhatAChangeReaches) {
    const std::string rest = "\nnote b quote=a\nnote c asset=c.txt\nnote d count";
    WriteAsset("c.txt", "one");
    EXPECT_THAT(Run("note a text=1" + rest), ElementsAre("a", "b", "c", "d"));
    // The added comment pushes every statement down a line, which must not count as a change.
    EXPECT_THAT(Run("// Only moved.\nnote a text=1" + rest), IsEmpty());

    // b quotes a. d is redone although the count is still 4, because it asked for all the notes
    // and one of them differs.
    EXPECT_THAT(Run("note a text=2" + rest), ElementsAre("a", "b", "d"));
    EXPECT_EQ(Output("b"), "2");

    WriteAsset("c.txt", "two");
    EXPECT_THAT(Run("note a text=2" + rest), ElementsAre("c"));
    // The new e also changes the list that d counts; a, b and c are untouched.
    EXPECT_THAT(Run("note a text=2\nnote e" + rest), ElementsAre("e", "d"));

    // A missing output is reason enough to make its note again.
    std::remove((options.output + "/b").c_str());
    EXPECT_THAT(Run("note a text=2\nnote e" + rest), ElementsAre("b"));

    // A new tool version makes every note stale, but `only` limits the first run to c. The second
    // run then makes the other four and leaves c, which is already up to date.
    ++options.toolVersion;
    options.only = "note c";
    EXPECT_THAT(Run("note a text=2\nnote e" + rest), ElementsAre("c"));
    options.only = "";
    EXPECT_THAT(Run("note a text=2\nnote e" + rest), ElementsAre("a", "e", "b", "d"));
}

// The file "passed" changes hands from c to d, so clearing up after c must not delete what d has
// written.
TEST_F(ArtBuild, RemovesWhatIsNoLongerMade) {
    Run("note a\nnote b file=old\nnote c file=passed text=c");
    Run("note b file=new\nnote d file=passed text=d");
    EXPECT_FALSE(Output("a"));
    EXPECT_FALSE(Output("old"));
    EXPECT_TRUE(Output("new"));
    EXPECT_EQ(Output("passed"), "d");
}

TEST_F(ArtBuild, AFaultIsReportedUntilItIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"note a text=good\nnote b quote=nobody", "notes.art:2: there is no note 'nobody'"},
        {"note a text=good\nnote b file=a", "notes.art:2: 'a' is also made by"},
        {"note a text=good\nnote b file=../b", "notes.art:2: '../b' lies outside"},
        {"note a text=good\nmemo b", "notes.art:2: nothing makes a 'memo'"},
    };
    for (const auto& [description, expected] : cases) {
        // The second attempt shows that a failed build isn't remembered as done: the same single
        // error must come back.
        for (int attempt = 0; attempt < 2; ++attempt) {
            Run(description);
            EXPECT_THAT(errors, ElementsAre(HasSubstr(expected)));
        }
        Run("note a text=good");
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(Output("a"), "good") << description;
    }
}

} // namespace
} // namespace corvane::art
