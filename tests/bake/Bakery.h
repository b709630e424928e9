/*
 * Gives each baking test a temporary assets tree, into which the real common.svg is copied so that
 * tests can add to the library without touching the game's own. Sources, results and cache share
 * one temporary folder, so a second bakeAll in a test finds what the first one left.
 */
#pragma once

#include <gmock/gmock.h>

#include "bake/Build.h"
#include "bake/Source.h"
#include "support/TempDir.h"

namespace bake {

/// An assets folder of the test's own, with the game's common library.
class Bakery : public testing::Test {
protected:
    Bakery() { writeFile(library() / "common.svg", readFile(Path(BRONTAK_ASSETS) / "art/library/common.svg")); }

    Path assets() const { return _folder.path() / "assets"; }
    Path library() const { return assets() / "art/library"; }
    Path baked() const { return _folder.path() / "baked"; }

    Path write(const Path& file, const std::string& content) const {
        writeFile(assets() / file, "<svg>" + content + "</svg>");
        return assets() / file;
    }
    // Each call overwrites the same sketch.svg, so a test has one such sketch on disk at a time.
    Source source(const std::string& content) const { return {write("sketch.svg", content), library()}; }
    void bakeAll() const { build(assets(), baked(), Cache(_folder.path() / "cache")); }

private:
    test::TempDir _folder;
};

}  // namespace bake
