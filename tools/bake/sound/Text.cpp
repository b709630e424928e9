/*
 * Reads and writes whole files and parses the small pieces of text that scores are made of. Bad
 * input throws a runtime_error that quotes the offending text. Options holds name=value words:
 * callers take or read the names they know, then call expectAllTaken, which rejects what is left.
 */
#include "Text.h"

#include <charconv>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

namespace sound {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // An empty file sets a failure flag on `bytes` only, and the result is an empty string.
    bytes << file.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush belongs inside the test, since a write error that appears only when the file
    // closes would go unnoticed. A file that did not open fails here too.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Dropping empty pieces makes repeated separators count as one.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

double parseNumber(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so `3dB` fails, and so does an empty string.
    if (parsed.ec != std::errc() || parsed.ptr != end) throw std::runtime_error("'" + text + "' is not a number");
    return number;
}

int parseKey(const std::string& name) {
    // The position of a letter is its semitone above C: E is at 4 and F at 5.
    constexpr std::string_view SCALE = "C D EF G A B";
    const std::size_t step = name.size() < 2 ? SCALE.npos : SCALE.find(name[0]);
    if (step == SCALE.npos) throw std::runtime_error("'" + name + "' is not a note");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const int octave = static_cast<int>(parseNumber(name.substr(accidental ? 2 : 1)));
    // Middle C, `C4`, is 60; `Bb3` is 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

Options::Options(const std::vector<std::string>& words, std::size_t first) {
    for (const std::string& word : std::span(words).subspan(first)) {
        const std::vector<std::string> pair = split(word, '=');
        if (pair.size() != 2) throw std::runtime_error("expected name=value, not '" + word + "'");
        if (!_values.emplace(pair[0], pair[1]).second) throw std::runtime_error("'" + pair[0] + "' is given twice");
    }
}

std::optional<std::string> Options::take(const std::string& name) {
    // Removes the entry, so a second take of the same name finds nothing.
    auto entry = _values.extract(name);
    if (entry.empty()) return std::nullopt;
    return entry.mapped();
}

void Options::read(const std::string& name, double& number) {
    // Leaves `number` as it was when the option is absent, so callers set their default
    // beforehand.
    if (const auto text = take(name)) number = parseNumber(*text);
}

void Options::expectAllTaken() const {
    if (!_values.empty()) throw std::runtime_error("unknown option '" + _values.begin()->first + "'");
}

}  // namespace sound
