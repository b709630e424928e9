/*
 * Reads clips and parts from a line-based text and spells them out as flat lists of layers. A
 * `clip` or `part` heading opens a recipe, and each line below it adds layers, either a new one
 * from a source or copies of a part defined earlier. Placement then transposes, stretches and
 * repeats them, so a finished clip no longer refers to parts. One Reader goes through the library
 * first and the file second, which is how the file gets to know the library's parts.
 */
#include "Recipe.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Text.h"

namespace sound {
namespace {

const std::map<std::string, Source> SOURCES{
    {"sine", Source::Sine},   {"triangle", Source::Triangle}, {"saw", Source::Saw},   {"square", Source::Square},
    {"metal", Source::Metal}, {"noise", Source::Noise},       {"pink", Source::Pink}, {"crackle", Source::Crackle},
    {"font", Source::Font},   {"drum", Source::Drum}};

// Member pointers let one loop fill these fields, so a new numeric option needs an entry here and
// a field in Layer. `at`, `gain` and `pan` are absent because Placement reads them.
const std::map<std::string, double Layer::*> NUMBERS{
    {"len", &Layer::len},         {"attack", &Layer::attack}, {"hold", &Layer::hold},
    {"fall", &Layer::fall},       {"q", &Layer::q},           {"bend", &Layer::bend},
    {"chop", &Layer::chop},       {"ratio", &Layer::ratio},   {"rough", &Layer::rough},
    {"breath", &Layer::breath},   {"drive", &Layer::drive},   {"detune", &Layer::detune},
    {"program", &Layer::program}, {"key", &Layer::key}};

/// The curves that move when a layer is transposed.
const std::map<std::string, Curve Layer::*> TONES{
    {"pitch", &Layer::pitch}, {"low", &Layer::low},   {"high", &Layer::high}, {"band", &Layer::band},
    {"mouth", &Layer::mouth}, {"comb", &Layer::comb}, {"ring", &Layer::ring}};

// Kept apart from TONES because Placement multiplies the curves listed there; these keep their
// values when a layer is transposed.
const std::map<std::string, Curve Layer::*> MODULATIONS{
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm}};

Curve parseCurve(const std::string& text) {
    Curve curve;
    for (const std::string& point : split(text, '>')) {
        // A point is a note or a plain number, and both may be mixed. Key 69 is A4 at 440 Hz, so
        // A5, key 81, lies 12 semitones higher and gives 880.
        const bool isNote = point[0] >= 'A' && point[0] <= 'G';
        curve.points.push_back(isNote ? 440 * fromSemitones(parseKey(point) - 69) : parseNumber(point));
    }
    // Curve::at divides one point by another and raises the ratio to a power, so zero and negative
    // points are refused. The test for an empty curve must come first, as an empty list has no
    // minimum.
    if (!curve || std::ranges::min(curve.points) <= 0) throw std::runtime_error("'" + text + "' must stay above 0");
    return curve;
}

Layer parseLayer(const std::string& source, Options& options) {
    if (!SOURCES.contains(source)) throw std::runtime_error("'" + source + "' is neither a source nor a part");
    Layer layer;
    layer.source = SOURCES.at(source);
    for (const auto& [name, field] : NUMBERS) options.read(name, layer.*field);
    for (const auto* curves : {&TONES, &MODULATIONS}) {
        for (const auto& [name, field] : *curves) {
            // A curve that is not given keeps Layer's default, such as 440 for `pitch`.
            if (const auto text = options.take(name)) layer.*field = parseCurve(*text);
        }
    }
    // Some time must be left for the fall. With the default len of 0.2 and attack of 0.002, a hold
    // of 0.1 passes and one of 0.2 is refused.
    if (layer.attack <= 0 || layer.attack + layer.hold >= layer.len) {
        throw std::runtime_error("attack and hold must fit into len");
    }
    return layer;
}

/// Where, how high and how often a line's layers sound.
struct Placement {
    // `shift`, `gain` and `pan` apply to every stroke alike, while `every`, `rise` and `fade` are
    // multiplied by the stroke's index, so the first stroke gets none of them.
    double at = 0, gain = 0, pan = 0, shift = 0, stretch = 1;
    double repeat = 1, every = 0, rise = 0, fade = 0;
    std::vector<std::string> notes;

    explicit Placement(Options& options) {
        options.read("at", at);
        options.read("gain", gain);
        options.read("pan", pan);
        options.read("shift", shift);
        options.read("stretch", stretch);
        options.read("repeat", repeat);
        options.read("every", every);
        options.read("rise", rise);
        options.read("fade", fade);
        notes = split(options.take("notes").value_or(""), ',');
        // The notes override a given `repeat`, since `place` looks up one note for each stroke.
        if (!notes.empty()) repeat = static_cast<double>(notes.size());
        if (at < 0 || every < 0 || stretch <= 0) throw std::runtime_error("times cannot be negative");
    }

    /// Layers and parts are written for A4 when they are to play `notes`.
    Layer place(Layer layer, int stroke) const {
        // The distance from A4 in semitones: C5 gives 3.
        const int note = notes.empty() ? 0 : parseKey(notes[static_cast<std::size_t>(stroke)]) - parseKey("A4");
        for (const auto& [name, field] : TONES) {
            // Semitones add up before they become one factor: with shift=12 and rise=-2, stroke 1
            // lies 10 semitones up.
            for (double& point : (layer.*field).points) point *= fromSemitones(shift + rise * stroke + note);
        }
        // These times scale together, so attack and hold still fit into len. The line's own `at`
        // and `every` are added afterwards and are not stretched: a layer at 0.1 under stretch=2
        // and at=1 starts at 1.2.
        for (double* time : {&layer.at, &layer.len, &layer.attack, &layer.hold}) *time *= stretch;
        layer.at += at + every * stroke;
        layer.gain += gain + fade * stroke;
        layer.pan += pan;
        return layer;
    }
};

/// Reads files line by line, remembering the parts they define.
class Reader {
public:
    std::vector<Recipe> read(const std::filesystem::path& file) {
        std::istringstream lines(readFile(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::string origin = file.string() + ":" + std::to_string(++number);
            // Comment lines are counted but never reach a recipe's text, so editing one leaves the
            // text that the cache goes by unchanged.
            if (line.starts_with('#')) continue;
            try {
                readLine(line, origin);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(origin + ": " + error.what());
            }
        }
        // Without this, layers at the top of the next file would join the last recipe of this one
        // instead of failing.
        _open = nullptr;
        return _clips;
    }

private:
    void readLine(const std::string& line, const std::string& origin) {
        const std::vector<std::string> words = split(line, ' ');
        if (words.empty()) return;
        const bool heading = words.size() > 1 && (words[0] == "clip" || words[0] == "part");
        Options options(words, heading ? 2 : 1);
        if (heading) {
            // The pointer into `_clips` holds until the next clip is added, which may move the
            // list, but that same step sets it anew. A part defined again replaces the earlier
            // one, while layers already copied from it stay as they are.
            _open = words[0] == "clip" ? &_clips.emplace_back() : &_parts[words[1]];
            *_open = {words[1], origin, {}, {}, {}};
            _open->mastering.read(options);
        } else {
            addLayers(words[0], options);
        }
        // Must come after everything that reads options, as it fails on those left over.
        options.expectAllTaken();
        _open->text += line + '\n';
    }

    void addLayers(const std::string& name, Options& options) {
        if (!_open) throw std::runtime_error("a layer needs a clip or a part above it");
        const auto part = _parts.find(name);
        // A part takes precedence over a source of the same name. Its layers are copied because a
        // part may name itself, and the loop below would then add to the very list it walks
        // through.
        const auto layers = part == _parts.end() ? std::vector{parseLayer(name, options)} : part->second.layers;
        // With the part's text included, a change to the part also changes the text of each clip
        // that uses it.
        if (part != _parts.end()) _open->text += part->second.text;
        const Placement placement(options);
        // With repeat=3, every=0.1 and rise=2 the strokes start 0, 0.1 and 0.2 seconds in and lie
        // 0, 2 and 4 semitones up.
        for (int stroke = 0; stroke < placement.repeat; ++stroke) {
            for (const Layer& layer : layers) _open->layers.push_back(placement.place(layer, stroke));
        }
    }

    std::map<std::string, Recipe> _parts;
    std::vector<Recipe> _clips;
    Recipe* _open = nullptr;
};

}  // namespace

// Needs at least one point, so callers must test the curve first, and a `progress` that is not
// negative. For 900>300>200 a progress of 0.25 gives position 0.5, halfway by ratio from 900 to
// 300, which is about 520.
double Curve::at(double progress) const {
    const double position = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // Catches the end of the curve and a curve of a single point, where there is no next point to
    // glide to.
    if (index + 1 >= points.size()) return points.back();
    return points[index] * std::pow(points[index + 1] / points[index], position - static_cast<double>(index));
}

std::vector<Recipe> readRecipes(const std::filesystem::path& library, const std::filesystem::path& file) {
    Reader reader;
    // The library may be missing. A part in the file replaces a library part of the same name.
    if (exists(library)) reader.read(library);
    return reader.read(file);
}

}  // namespace sound
