#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

/// Refuses an empty value, which would quietly stand for the default: `what` is what the option takes instead.
inline CLI::Validator refusingEmpty(const std::string& what) {
    return {[what](const std::string& value) { return value.empty() ? "takes " + what + ", not an empty text" : ""; },
            ""};
}

/// An empty file or folder name would stand for the default one, or for a throw-away file.
inline const CLI::Validator NAMES_A_PATH = refusingEmpty("a path");

/// Reads the command line into `app`. Left to itself, CLI11 reads "--name=" as "--name" and takes the next argument for
/// its value, so that "--data-dir= --fullscreen" names a folder "--fullscreen", and "--fullscreen=" turns the flag on.
/// Here it is an empty value, as "--name ''" is, and meets the same checks: a flag, which takes no value, refuses it.
inline void parseFlags(CLI::App& app, int argc, const char* const* argv) {
    // CLI11 takes the arguments last first.
    std::vector<std::string> arguments;
    for (int at = argc - 1; at > 0; --at) {
        const std::string_view argument = argv[at];
        const std::string_view name = argument.substr(0, argument.size() - 1);
        const CLI::Option* option = argument.starts_with("--") && argument.find('=') == name.size()
                                        ? app.get_option_no_throw(std::string(name))
                                        : nullptr;
        if (option) {
            arguments.emplace_back();
            arguments.emplace_back(name);
        } else {
            arguments.emplace_back(argument);
        }
    }
    app.parse(arguments);
}
