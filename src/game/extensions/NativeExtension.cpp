/*
 * Ties each wrapper to one extension id and turns the context's variant answers into typed
 * results. The constructor claims the id before it builds the context, and the destructor gives it
 * back. Both public-type calls share one template, which yields nothing when there is no context
 * or the answer holds another type.
 */
#include "game/extensions/NativeExtension.h"

#include <set>
#include <stdexcept>

#include "engine/platform/Platform.h"
#include "rules/Int32.h"

namespace game {
namespace {

// Holds views, not copies, so the characters of an id must outlive its entry.
std::set<std::string_view> wrapped;

std::unique_ptr<engine::ExtensionContext> createContext(std::string_view id) {
    const auto& extensions = engine::Platform::getInstance().extensions;
    const auto found = extensions.find(id);
    try {
        return found == extensions.end() ? nullptr : found->second();
    } catch (const std::exception&) {
        return nullptr;  // The game can be played without any of its extensions.
    }
}

}  // namespace

NativeExtension::NativeExtension(std::string_view id) : _id(id) {
    // A throw here keeps the first wrapper's claim, because no destructor runs for an object whose
    // constructor failed.
    if (!wrapped.insert(id).second)
        throw std::logic_error("This is a singleton, use getInstance, do not call the constructor directly");
    _context = createContext(id);
}

NativeExtension::~NativeExtension() {
    wrapped.erase(_id);
}

template <class T>
std::optional<T> NativeExtension::call(std::string_view function, const Arguments& arguments) const {
    if (!_context) return std::nullopt;
    const engine::ExtensionContext::Answer answer = _context->call(function, arguments);
    const T* value = std::get_if<T>(&answer);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> NativeExtension::callForText(std::string_view function, const Arguments& arguments) const {
    return call<std::string>(function, arguments);
}

int NativeExtension::callForInt(std::string_view function) const {
    const double number = call<double>(function, {}).value_or(0);
    const int whole = rules::toInt32(number);
    // 2.5 equals no int and gives 0, while 3.0 gives 3.
    return whole == number ? whole : 0;
}

}  // namespace game
