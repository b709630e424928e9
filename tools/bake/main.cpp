/*
 * Declares the subcommands and hands the chosen one to the function that does its work. Options
 * are bound to variables that main owns; the parse fills them and then runs the callback, which
 * reads them. An exception from that work reaches the handler at the end of main and becomes a
 * message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>

#include "Build.h"
#include "DrawnCharacters.h"
#include "Embed.h"
#include "Fonts.h"
#include "Sheet.h"
#include "Strip.h"

namespace {

using bake::Cache;
using bake::Path;

/// The library of the assets folder that holds `source`; for a sketch kept elsewhere, that of the current folder.
Path libraryFor(const Path& source) {
    // The walk starts at the source itself, so a source that is the assets folder works too. For
    // /a/assets/art/x.xml the match comes at /a/assets. The root has no relative path, which ends
    // the loop; its parent is itself, so nothing else would.
    for (Path folder = std::filesystem::absolute(source); folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "art/library")) return folder / "art/library";
    }
    return "assets/art/library";
}

// The callback runs during the parse, after this function has returned, so `options` must refer to
// an object that is still alive then. The library is looked up inside the callback because
// `source` is empty until the parse has filled it.
void addSheet(CLI::App& app, bake::SheetOptions& options) {
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of an atlas folder or one file");
    sheet->add_option("source", options.source)->required();
    sheet->add_option("png", options.output)->required();
    sheet->add_option("--match", options.prefixes, "Only names with these prefixes")->delimiter(',');
    sheet->add_option("--zoom", options.zoom, "Pixels to the point")->check(CLI::PositiveNumber);
    sheet->callback([&] { writeSheet(options, libraryFor(options.source), Cache::fromEnvironment({})); });
}

void addStrip(CLI::App& app, bake::StripOptions& options) {
    CLI::App* strip = app.add_subcommand("strip", "Draw a film strip of a rig's animations");
    strip->add_option("source", options.source)->required();
    strip->add_option("png", options.output)->required();
    // With the delimiter, one argument such as "a,b" gives two entries.
    strip->add_option("--skeleton", options.skeletons, "Only these skeletons")->delimiter(',');
    strip->add_option("--animation", options.animations, "Only these; \"setup\" is the setup pose")->delimiter(',');
    strip->add_option("--skin", options.skin);
    strip->add_option("--show", options.shown, "slot=attachment")->delimiter(',');
    strip->add_option("--steps", options.steps, "Poses of each animation")->check(CLI::PositiveNumber);
    strip->add_option("--zoom", options.zoom, "Pixels to the point")->check(CLI::PositiveNumber);
    strip->callback([&] { writeStrip(options, libraryFor(options.source), Cache::fromEnvironment({})); });
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Bakes Brontak's art and rigs");
    app.require_subcommand(1);

    // Shared by build, embed and characters. They cannot get in each other's way, as the app
    // demands exactly one subcommand.
    Path from, to;
    CLI::App* build = app.add_subcommand("build", "Bake every entry");
    build->add_option("assets", from)->required();
    build->add_option("out", to)->required();
    build->callback([&] {
        bake::copyFonts(to);
        // The cache lies beside the output folder: out/assets gives out/bake-cache. The path is
        // simplified as text, without a look at the disk.
        bake::build(from, to, Cache::fromEnvironment((to / "../bake-cache").lexically_normal()));
    });

    CLI::App* embed = app.add_subcommand("embed", "Write the assembler source that links a folder in");
    embed->add_option("folder", from)->required();
    embed->add_option("source", to)->required();
    embed->callback([&] { bake::writeEmbedding(from, to); });

    CLI::App* characters = app.add_subcommand("characters", "Write the source that lists what the baked fonts draw");
    characters->add_option("folder", from)->required();
    characters->add_option("source", to)->required();
    characters->callback([&] { bake::writeDrawnCharacters(from, to); });

    bake::SheetOptions sheet;
    addSheet(app, sheet);
    bake::StripOptions strip;
    addStrip(app, strip);

    // The macro returns from main by itself for bad arguments and for --help, with the exit code
    // that CLI11 chooses.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
