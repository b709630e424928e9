/*
 * Generates an assembler source that pulls in each file with `.incbin` and lists its name, data
 * and size in a table.
 */
#include "Embed.h"

namespace bake {

void writeEmbedding(const Path& folder, const Path& output) {
    // Absolute paths keep `.incbin` independent of the folder that the assembler runs in.
    const auto files = filesMatching(std::filesystem::absolute(folder) / "*");
    std::string contents = ".section .rodata\n";
    std::string table;
    for (size_t i = 0; i < files.size(); ++i) {
        const Path& file = files[i];
        // The stamp makes this source differ whenever a file does.
        const auto stamp = std::filesystem::last_write_time(file).time_since_epoch().count();
        // The zero byte after the data lies past `.Lend`, so the size in the table leaves it out.
        contents += fmt::format(
            ".Lname{0}: .asciz \"{1}\" /* {2} */\n.balign 16\n.Ldata{0}: .incbin \"{3}\"\n.Lend{0}: .byte 0\n", i,
            file.stem().string(), stamp, file.string());
        table += fmt::format(".dc.a .Lname{0}, .Ldata{0}, .Lend{0} - .Ldata{0}\n", i);
    }
    writeFile(output, fmt::format(R"({}
.section .data.rel.ro, "aw"
.balign 16
.globl EMBEDDED_FILE_COUNT, EMBEDDED_FILES
EMBEDDED_FILE_COUNT: .dc.a {}
.balign 16
EMBEDDED_FILES:
{}
.section .note.GNU-stack, "", %progbits
)",
                                  contents, files.size(), table));
}

}  // namespace bake
