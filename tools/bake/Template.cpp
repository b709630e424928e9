/*
 * Expands the template language of the SVG files into plain SVG. `readWithImports` lists imports
 * ahead of the files that need them, and `expandTemplates` runs the list through one `Expander`,
 * whose macros carry over from file to file; a later macro replaces an earlier one of the same
 * name. `siblings` walks a list of nodes and settles the conditions, `expand` picks what to do
 * with each node, and the handlers come back to `siblings` for what lies inside. A `Context` goes
 * down with the recursion and carries the variables in force.
 */
#include "Template.h"

#include <cmath>
#include <set>
#include <utility>

#include "Expression.h"

namespace bake {
namespace {

constexpr int DEEPEST_MACRO = 100;
constexpr double UIDS_PER_DRAWING = 100'000;

struct Language {
    const char* code;
    const char* suffix;
};
constexpr Language LANGUAGES[] = {{"ko", ""}, {"en", "E"}, {"ja", "J"}};

/// A failure that already names its file and line.
struct PlacedError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Macro {
    Node definition;
    // Those in force where the macro was defined; they must live as long as it can be called.
    const Variables* variables;
};
using Macros = std::map<std::string, Macro, std::less<>>;

/// What is in force at one place in a template.
struct Context {
    Variables* variables;
    /// The macro call being expanded, and what was in force there, for `<content/>`.
    Node call = {};
    const Context* caller = nullptr;
    int depth = 0;

    Context with(Variables& inner) const { return {&inner, call, caller, depth}; }
};

/// The values of one `<for>` attribute: "2..5", "5..2" or words.
std::vector<Value> loopValues(const std::string& text) {
    std::vector<Value> values;
    for (const std::string& word : split(text)) {
        const size_t dots = word.find("..");
        const auto from = parseNumber(word.substr(0, dots));
        const auto to = dots == word.npos ? std::nullopt : parseNumber(word.substr(dots + 2));
        if (!from || !to) {
            values.push_back(Value::guess(word));
            continue;
        }
        // Counting down to -1 is what "0..{n - 1}" gives for no items at all.
        if (*from == 0 && *to == -1) continue;
        const double step = *to < *from ? -1 : 1;
        // Multiplying by the step lets one test serve both directions: "5..2" gives 5, 4, 3, 2,
        // and "0.5..2" gives 0.5 and 1.5.
        for (double i = *from; (*to - i) * step >= 0; i += step) values.emplace_back(i);
    }
    return values;
}

/// Expands the macros, loops, conditions and expressions of a file and its imports.
class Expander {
public:
    explicit Expander(const std::deque<XmlFile>& files) : _files(files) {}

    void expandFile(const XmlFile& file, Node out) {
        Variables& variables = _fileVariables.emplace_back();
        // Macros are defined before anything is expanded, so a call may stand above the
        // definition.
        for (const Node holder : {file.root().child("defs"), file.root()}) {
            for (const Node macro : holder.children("macro")) define(macro, variables);
        }
        _fileName = file.path().parent_path().filename() / file.path().filename();
        _uid = firstUid("");
        // The top level uses the file's variables directly, so the macros defined above see what a
        // `let` there sets.
        siblings(file.root(), out, {&variables});
    }

private:
    void children(Node parent, Node out, const Context& context) {
        if (!parent.first_child()) return;
        Variables inner(context.variables);
        siblings(parent, out, context.with(inner));
    }

    void siblings(Node parent, Node out, const Context& context) {
        // Starts true so that an `else` without an `if` is skipped. An `if` resets it, and the
        // first branch that passes sets it: of a failing `if`, an `else` whose test passes and a
        // plain `else`, only the second is expanded.
        bool branchTaken = true;
        for (const Node node : parent.children()) {
            try {
                if (is(node, "if")) branchTaken = false;
                if (!is(node, "if") && !is(node, "else")) {
                    expand(node, out, context);
                } else if (!branchTaken && passes(node, context)) {
                    branchTaken = true;
                    children(node, out, context);
                }
            } catch (const PlacedError&) {
                throw;
            } catch (const std::runtime_error& error) {
                throw PlacedError(fmt::format("{}: {}", placeOf(node), error.what()));
            }
        }
        // A macro defined among these siblings must not outlive their variables.
        if (parent.child("macro") && parent.parent() != parent.root()) {
            for (auto& [name, macro] : _macros) {
                // The macro stays callable by its name, but falls back to the file's variables.
                if (macro.variables == context.variables) macro.variables = &_fileVariables.back();
            }
        }
    }

    static bool passes(Node branch, const Context& context) {
        if (is(branch, "else") && !branch.attribute("test")) return true;
        return evaluate(substitute(requiredText(branch, "test"), *context.variables), *context.variables).isTrue();
    }

    // Built-in names are tested before macros, so a macro may replace an SVG element such as `g`,
    // but not `let` or `style`.
    void expand(Node node, Node out, const Context& context) {
        if (node.type() != pugi::node_element) {
            out.append_child(pugi::node_pcdata).set_value(substitute(node.value(), *context.variables).c_str());
        } else if (is(node, "import") || (is(node, "row") && is(node.parent(), "for"))) {
            return;
        } else if (is(node, "style")) {
            // Copied untouched, as the braces of CSS would pass for expressions.
            out.append_copy(node);
        } else if (is(node, "macro")) {
            define(node, *context.variables);
        } else if (is(node, "let")) {
            assign(node, *context.variables);
        } else if (is(node, "for")) {
            loop(node, out, context);
        } else if (is(node, "content")) {
            // The call's children are expanded with what was in force at the call, so they see the
            // caller's variables and not the macro's. Outside a macro there is no caller, and
            // nothing is written.
            if (context.caller) children(context.call, out, *context.caller);
        } else if (is(node, "picture")) {
            picture(node, out, context);
        } else if (const auto macro = _macros.find(node.name()); macro != _macros.end()) {
            call(macro->second, node, out, context);
        } else {
            element(node, out, context);
        }
    }

    void define(Node macro, const Variables& variables) { _macros[requiredText(macro, "name")] = {macro, &variables}; }

    static void assign(Node node, Variables& variables) {
        for (const auto attribute : node.attributes()) {
            variables.set(attribute.name(), attributeValue(attribute.value(), variables));
        }
    }

    void loop(Node node, Node out, const Context& context) {
        std::vector<Node> rows;
        for (const Node row : node.children("row")) rows.push_back(row);
        std::optional<size_t> count;
        if (!rows.empty()) count = rows.size();
        std::map<std::string, std::vector<Value>> columns;
        for (const auto attribute : node.attributes()) {
            const auto& values = columns[attribute.name()] =
                loopValues(substitute(attribute.value(), *context.variables));
            // Rows and attributes run side by side and must be equally long: x="1..3" with y="a b
            // c" makes three rounds, 1 with a, 2 with b and 3 with c.
            if (count && count != values.size()) {
                fail("`{}` has {} values where {} are needed", attribute.name(), values.size(), *count);
            }
            count = values.size();
        }
        for (size_t i = 0; i < count.value_or(0); ++i) {
            Variables inner(context.variables);
            inner.set("index", static_cast<double>(i));
            for (const auto& [name, values] : columns) inner.set(name, values[i]);
            if (!rows.empty()) assign(rows[i], inner);
            siblings(node, out, context.with(inner));
        }
    }

    // The macro is passed by value, since expanding its body may redefine the same name in
    // `_macros`. Each call takes the next uid, so ids built from it differ between the calls in a
    // drawing.
    void call(Macro macro, Node node, Node out, const Context& context) {
        if (context.depth > DEEPEST_MACRO) fail("<{}> calls itself without end", node.name());
        Variables inner(macro.variables, context.variables);
        inner.set("uid", ++_uid);
        for (const auto given : node.attributes()) {
            if (!macro.definition.attribute(given.name()))
                fail("<{}> has no parameter `{}`", node.name(), given.name());
            // Given values are worked out with the caller's variables, and all of them before the
            // defaults, which can thus build on them: with parameters w="10" and h="{w}", a call
            // with w="4" gets 4 for both.
            inner.set(given.name(), attributeValue(given.value(), *context.variables));
        }
        // The first `name` is the macro's own; a second one declares a parameter.
        const auto ownName = macro.definition.attribute("name");
        for (const auto parameter : macro.definition.attributes()) {
            if (parameter == ownName || node.attribute(parameter.name())) continue;
            inner.set(parameter.name(), attributeValue(parameter.value(), inner));
        }
        try {
            siblings(macro.definition, out, {&inner, node, &context, context.depth + 1});
        } catch (const PlacedError& error) {
            throw PlacedError(fmt::format("{}\n  in <{}> at {}", error.what(), node.name(), placeOf(node)));
        }
    }

    static Node copyElement(Node node, Node out, const Context& context) {
        Node copy = out.append_child(node.name());
        for (const auto attribute : node.attributes()) {
            copy.append_attribute(attribute.name()) = substitute(attribute.value(), *context.variables).c_str();
        }
        return copy;
    }

    void element(Node node, Node out, const Context& context) {
        const Node copy = copyElement(node, out, context);
        if (is(copy, "key") || is(copy, "reach")) sampleTracks(copy, context);
        // A group with an id outside any drawing is a drawing of its own and numbers its uids
        // separately; within one it is an ordinary element.
        if (is(copy, "g") && copy.attribute("id") && !_inDrawing) {
            drawing(copy.attribute("id").value(), node, copy, context);
        } else {
            children(node, copy, context);
        }
    }

    // Turns a track such as "=f * 10" into keys, one at each whole frame with both ends included:
    // over 2 frames f is 0, 1, 2, t is 0, 0.5, 1 and the values are 0, 10, 20. The key must
    // already hang in the output, since `frames` is read from its parent there.
    static void sampleTracks(Node key, const Context& context) {
        const double frames = numberOf(key.parent(), "frames", 1);
        Variables inner(context.variables);
        for (auto track : key.attributes()) {
            if (track.value()[0] != '=') continue;
            std::string keys;
            for (double f = 0; f < frames + 1; ++f) {
                inner.set("f", f);
                inner.set("t", f / frames);
                keys += fmt::format("{} {} linear,", f, evaluate(track.value() + 1, inner).text());
            }
            track = keys.c_str();
        }
    }

    // Writes one copy for each language and frame. The attributes are worked out once, ahead of
    // both loops, so they cannot depend on the `frame` or `lang` set here; the children can.
    void picture(Node node, Node out, const Context& context) {
        pugi::xml_document scratch;
        const Node header = copyElement(node, scratch, context);
        checkAttributes(header, "name size frames langs first origin density");
        const std::string name = requiredText(header, "name");
        const std::string langs = header.attribute("langs").value();
        const bool suffixed = langs == "suffixed";
        if (!langs.empty() && !suffixed && langs != "numbered") fail("`langs` is \"numbered\" or \"suffixed\"");
        const long frames = std::lround(numberOf(header, "frames", 1));
        const long first = std::lround(numberOf(header, "first", 0));
        const Pair size = pairOf(header, "size");
        if (size.x <= 0 || size.y <= 0) fail("picture \"{}\" needs a `size`", name);

        for (long language = 0; language < (langs.empty() ? 1 : std::ssize(LANGUAGES)); ++language) {
            for (long frame = 0; frame < frames; ++frame) {
                Variables inner(context.variables);
                inner.set("frame", static_cast<double>(frame));
                // Stops short of 1: 4 frames get 0, 0.25, 0.5 and 0.75.
                inner.set("t", static_cast<double>(frame) / static_cast<double>(frames));
                inner.set("width", size.x);
                inner.set("height", size.y);
                if (!langs.empty()) inner.set("lang", Value::word(LANGUAGES[language].code));
                Node copy = out.append_copy(header);
                // With 3 frames from 0, a numbered "walk" is walk0000 to walk0002 in the first
                // language and walk0003 to walk0005 in the second; suffixed, the second has
                // walkE0000 to walkE0002.
                copy.attribute("name") = fmt::format("{}{}{:04}", name, suffixed ? LANGUAGES[language].suffix : "",
                                                     first + frame + (suffixed ? 0 : language * frames))
                                             .c_str();
                if (!langs.empty()) {
                    copy.append_attribute("language") = language;
                    copy.append_attribute("korean") = fmt::format("{}{:04}", name, first + frame).c_str();
                }
                // Takes the name without its number, so all frames and languages start from the
                // same uid and equal frames can come out as equal SVG.
                drawing("picture " + name, node, copy, context.with(inner));
            }
        }
    }

    /// Each drawing counts its uids from its own name, so that editing one leaves the others as the cache knows them.
    void drawing(const std::string& name, Node node, Node out, const Context& context) {
        const double outerUid = std::exchange(_uid, firstUid(name));
        const bool wasInDrawing = std::exchange(_inDrawing, true);
        children(node, out, context);
        _inDrawing = wasInDrawing;
        _uid = outerUid;
    }

    double firstUid(const std::string& name) const {
        // Eight hex digits are at most 4294967295, which times 100000 is about 4.3e14. That is
        // below 2^53, so a double still counts uids exactly.
        return static_cast<double>(std::stoul(digest(_fileName + name).substr(0, 8), nullptr, 16)) * UIDS_PER_DRAWING;
    }

    std::string placeOf(Node node) const {
        // A macro's nodes belong to the file that defines it, which need not be the one being
        // expanded.
        for (const XmlFile& file : _files) {
            if (file.root().root() == node.root()) return file.placeOf(node);
        }
        return _fileName;
    }

    const std::deque<XmlFile>& _files;
    // A deque, since macros keep pointers to its elements and a growing vector would move them.
    std::deque<Variables> _fileVariables;
    Macros _macros;
    std::string _fileName;
    double _uid = 0;
    bool _inDrawing = false;
};

void readInOrder(const Path& path, const Path& library, std::set<Path>& seen, std::deque<XmlFile>& files) {
    // Entered before the file is read, so files that import each other do not recurse without end,
    // and in canonical form, so that two spellings of a path count as one.
    if (!seen.insert(std::filesystem::weakly_canonical(path)).second) return;
    XmlFile file(path);
    for (const Node import : descendants(file.root(), "import")) {
        within(file.placeOf(import), [&] {
            const std::string href = requiredText(import, "href");
            const Path folder = href.starts_with('.') ? path.parent_path() : library;
            readInOrder((folder / href).lexically_normal(), library, seen, files);
        });
    }
    files.push_back(std::move(file));
}

}  // namespace

std::deque<XmlFile> readWithImports(const Path& source, const Path& library) {
    std::set<Path> seen;
    std::deque<XmlFile> files;
    // Read first, so that its macros are there for the source without an import. `Source` relies
    // on the given file coming last.
    readInOrder(library / "common.svg", library, seen, files);
    readInOrder(source, library, seen, files);
    return files;
}

void expandTemplates(const std::deque<XmlFile>& files, Node out) {
    Expander expander(files);
    for (const XmlFile& file : files) expander.expandFile(file, out.append_child("svg"));
}

}  // namespace bake
