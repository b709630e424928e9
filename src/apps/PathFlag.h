#pragma once

#include <string>

#include <CLI/CLI.hpp>

/// Refuses an empty file or folder name, which would quietly stand for the default one, or for a throw-away file.
inline const CLI::Validator NAMES_A_PATH(
    [](const std::string& value) { return value.empty() ? std::string("takes a path, not an empty text") : ""; }, "");
