/*
 * Turns arranging shorthand into plain ABC text, one tune per voice. parseScore feeds the text
 * line by line to an Arranger, which either runs a directive or appends the line to whatever text
 * `_open` points at: the header at first, later a tune or a voice. Directives that write music
 * append there too. They look up tunes and charts by name, so these must be defined earlier in the
 * score. The first runtime error ends the parse and is passed on with its line number.
 */
#include "Score.h"

#include <array>
#include <cctype>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "Text.h"

namespace sound {
namespace {

using Words = std::vector<std::string>;
using Letters = std::map<char, std::string>;

/// Semitones above the root: third, fifth and the colour note (the octave in a triad).
const std::map<std::string, std::array<int, 3>> QUALITIES{
    {"", {4, 7, 12}},     {"m", {3, 7, 12}},   {"7", {4, 7, 10}},   {"m7", {3, 7, 10}},
    {"maj7", {4, 7, 11}}, {"sus", {5, 7, 12}}, {"dim", {3, 6, 12}}, {"6", {4, 7, 9}}};

// A letter missing here passes through barOf unchanged, so `z` stays an ABC rest and digits stay
// note lengths.
const std::map<char, int> DRUM_KEYS{{'k', 36}, {'x', 37}, {'s', 38}, {'p', 39}, {'h', 42}, {'o', 46},
                                    {'l', 41}, {'m', 45}, {'t', 48}, {'c', 49}, {'r', 51}, {'b', 54},
                                    {'g', 63}, {'d', 64}, {'a', 70}, {'w', 76}, {'y', 57}};

// Checks first instead of relying on `at`, whose out_of_range is not a runtime_error and would get
// past the handler in parseScore that adds the line number.
template <typename Table>
const auto& lookUp(const Table& table, const std::string& name, const std::string& kind) {
    if (!table.contains(name)) throw std::runtime_error("unknown " + kind + " '" + name + "'");
    return table.at(name);
}

/// An ABC note with its own accidental, so that no key signature changes it.
std::string spell(int key) {
    constexpr std::array NAMES{"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    std::string note = NAMES.at(static_cast<std::size_t>(key % 12));
    const int octave = key / 12 - 1;
    // Capitals stand for octave 4 in ABC: key 60 gives `=C`, and 48 gets one comma, `=C,`.
    if (octave <= 4) return note.append(static_cast<std::size_t>(4 - octave), ',');
    // From octave 5 the letter, which follows the accidental at index 0, is lower case: 72 gives
    // `=c` and 84 gives `=c'`.
    note[1] = static_cast<char>(std::tolower(note[1]));
    return note.append(static_cast<std::size_t>(octave - 5), '\'');
}

/// What a figure's letters mean under a chord, from the key `lowest` up.
Letters lettersOf(const std::string& chord, int lowest) {
    // `Bbm7` splits into the root `Bb` and the quality `m7`; a bare `C` leaves an empty quality,
    // the major triad.
    const std::size_t rootLength = chord.size() > 1 && (chord[1] == '#' || chord[1] == 'b') ? 2 : 1;
    const auto [third, fifth, colour] = lookUp(QUALITIES, chord.substr(rootLength), "kind of chord");
    // The 120 keeps the remainder from going negative for keys below `lowest`. With `lowest` at
    // 48, A4 (69) folds to 48 + 141 % 12 = 57.
    const auto fold = [&](int key) { return lowest + (key - lowest + 120) % 12; };
    const int root = fold(parseKey(chord.substr(0, rootLength) + "4"));
    // Folding the block chord into one octave keeps its voices moving by small steps.
    const std::string block = spell(fold(root + third)) + spell(fold(root + fifth)) + spell(fold(root + colour));
    // Single notes are stacked on the folded root and may leave the octave that the block chord is
    // kept in.
    return {{'r', spell(root)},
            {'t', spell(root + third)},
            {'f', spell(root + fifth)},
            {'s', spell(root + colour)},
            {'R', spell(root + 12)},
            {'T', spell(root + third + 12)},
            {'F', spell(root + fifth + 12)},
            {'c', "[" + block + "]"},
            {'p', "[" + spell(root) + spell(root + fifth) + "]"}};
}

Letters drumLetters() {
    Letters letters;
    for (const auto& [letter, key] : DRUM_KEYS) letters[letter] = spell(key);
    return letters;
}

std::string join(const Words& words, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text += words[i] + ' ';
    return text;
}

std::string barOf(const std::string& figure, const Letters& letters) {
    std::string bar;
    for (char symbol : figure) bar += letters.contains(symbol) ? letters.at(symbol) : std::string(1, symbol);
    return bar + "|\n";
}

/// Writes a score's shorthand out, line by line.
class Arranger {
public:
    void read(const std::string& line) {
        using Directive = void (Arranger::*)(const Words&);
        static const std::map<std::string, Directive> DIRECTIVES{
            {"%%master", &Arranger::setMaster}, {"%%chords", &Arranger::addChords}, {"%%tune", &Arranger::openTune},
            {"%%voice", &Arranger::openVoice},  {"%%play", &Arranger::playTunes},   {"%%follow", &Arranger::follow},
            {"%%drums", &Arranger::beat}};
        const Words words = split(line, ' ');
        // Blank lines are dropped, since an empty line would end the tune in ABC.
        if (words.empty()) return;
        if (DIRECTIVES.contains(words[0])) {
            // The handlers rely on this check when they use `words[1]` or start at `begin() + 2`.
            if (words.size() < 2) throw std::runtime_error(words[0] + " needs arguments");
            (this->*DIRECTIVES.at(words[0]))(words);
        } else {
            *_open += line + '\n';
        }
    }

    const Score& score() const { return _score; }

private:
    void setMaster(const Words& words) {
        Options options(words, 1);
        _score.mastering.read(options);
        options.expectAllTaken();
    }

    // Defining a chart again replaces it, whereas reopening a tune adds to it.
    void addChords(const Words& words) { _charts[words[1]].assign(words.begin() + 2, words.end()); }

    // Map entries stay where they are, so this pointer survives the opening of further tunes.
    void openTune(const Words& words) { _open = &_tunes[words[1]]; }

    void openVoice(const Words& words) {
        // Starts from a copy of the header. Nothing points `_open` back at the header once a tune
        // or voice is open, so all voices get the same one.
        Voice& voice = _score.voices.emplace_back(Voice{words[1], _header});
        Options options(words, 2);
        options.read("level", voice.level);
        options.read("pan", voice.pan);
        options.read("send", voice.send);
        double octave = 0;
        options.read("octave", octave);
        // With a kit, `program` is not taken, so giving both fails in expectAllTaken.
        const auto kit = options.take("kit");
        voice.abc += kit ? "%%MIDI channel 10\n%%MIDI program " + *kit
                         : "%%MIDI program " + options.take("program").value_or("0");
        voice.abc += "\n%%MIDI transpose " + std::to_string(std::lround(12 * octave)) + "\n%%MIDI chordattack 0\n";
        options.expectAllTaken();
        // emplace_back may have moved the earlier voices, so a pointer to one of their texts is
        // stale until it is replaced here.
        _open = &voice.abc;
    }

    void playTunes(const Words& words) {
        // Copies the tune as it stands now; lines added to it later do not reach this voice.
        for (const std::string& name : std::span(words).subspan(1)) *_open += lookUp(_tunes, name, "tune");
    }

    void follow(const Words& words) {
        if (words.size() < 4) throw std::runtime_error("%%follow needs charts, a lowest note and a figure");
        // join ends with a space, so there is at least one figure and the modulo below never
        // divides by zero.
        const Words figures = split(join(words, 3), '|');
        // Counts on across charts: with two figures, a chart of three chords uses figures 0, 1, 0
        // and the next chart begins with 1.
        std::size_t bar = 0;
        for (const std::string& chart : split(words[1], ',')) {
            for (const std::string& chord : lookUp(_charts, chart, "chart")) {
                *_open += barOf(figures[bar++ % figures.size()], lettersOf(chord, parseKey(words[2])));
            }
        }
    }

    void beat(const Words& words) {
        if (words.size() < 3) throw std::runtime_error("%%drums needs a number of bars and a figure");
        const Words figures = split(join(words, 2), '|');
        // The figures repeat until the count is reached: five bars of two figures play 0, 1, 0, 1,
        // 0. Zero or less writes nothing.
        const auto bars = std::lround(parseNumber(words[1]));
        for (long bar = 0; bar < bars; ++bar) {
            *_open += barOf(figures[static_cast<std::size_t>(bar) % figures.size()], drumLetters());
        }
    }

    Score _score;
    std::string _header;
    std::map<std::string, Words> _charts;
    std::map<std::string, std::string> _tunes;
    // Points into this object or its containers, so a copied Arranger would go on writing into the
    // original.
    std::string* _open = &_header;
};

}  // namespace

Score parseScore(const std::string& text) {
    Arranger arranger;
    std::istringstream lines(text);
    int number = 0;
    try {
        // The number goes up before the line is read, so it already names the current line if
        // `read` throws.
        for (std::string line; ++number, std::getline(lines, line);) arranger.read(line);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
    return arranger.score();
}

}  // namespace sound
