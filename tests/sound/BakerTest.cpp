/*
 * Runs the bake-sound program on small faulty sources and checks that it fails and that the first
 * line of its error output names the file and the reason. Each case gets a folder of its own, so
 * no source is left over from the one before.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundBaker, ABadSourceFailsWithItsNameAndTheReason) {
    struct Case {
        fs::path file;
        std::string text, complaint;
    };
    const std::string header = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%voice lead\n";
    const Case cases[] = {
        {"sounds/a.recipe", "clip A\n  sine pich=300\n", "a.recipe:2: unknown option 'pich'"},
        {"sounds/a.recipe", "clip A\n  kazoo\n", "a.recipe:2: 'kazoo' is neither a source nor a part"},
        {"sounds/a.recipe", "clip A\n  sine\nclip A\n  saw\n", "a.recipe:3: A is made twice"},
        {"sounds/a.recipe", "clip A\n", "a.recipe:1: makes no sound"},
        {"music/b.abc", header + "%%play verse\n", "b.abc: line 7: unknown tune 'verse'"},
        {"music/b.abc", header + "CDEF | CDE | CDEF |\n", "b.abc: voice lead: Warning"},
        {"music/b.abc", header + "C4 | D4 |\n%%voice bass\nC4 |\n", "b.abc: voice bass: is not as long as"},
    };
    // The program is looked for beside the running test, whatever the current directory is.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake-sound");
    for (const Case& bad : cases) {
        const test::TempDir folder;
        create_directories(folder.path() / bad.file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written before
        // the program starts.
        std::ofstream(folder.path() / bad.file) << bad.text;
        const std::string command = "cd '" + folder.path().string() + "' && '" + baker.string() + "' . baked 2>log";
        EXPECT_NE(std::system(command.c_str()), 0) << bad.text;

        std::string complaint;
        std::getline(std::ifstream(folder.path() / "log"), complaint);
        EXPECT_THAT(complaint, testing::HasSubstr(bad.complaint));
    }
}

}  // namespace
