#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sound {

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);

/// The non-empty pieces of `text` between separators.
std::vector<std::string> split(const std::string& text, char separator);

double parseNumber(const std::string& text);

/// The MIDI key of a note name such as "C4" (60), "F#5" or "Bb2".
int parseKey(const std::string& name);

/// The `name=value` words of a source line. Each is taken once, so that a misspelt one is noticed.
class Options {
public:
    Options(const std::vector<std::string>& words, std::size_t first);

    std::optional<std::string> take(const std::string& name);
    void read(const std::string& name, double& number);
    void expectAllTaken() const;

private:
    std::map<std::string, std::string> _values;
};

}  // namespace sound
