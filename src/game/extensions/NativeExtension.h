#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/ExtensionContext.h"

namespace game {

/// Base of the wrappers of native extensions, one to an extension id. Without a context every call answers nothing.
class NativeExtension {
protected:
    using Arguments = engine::ExtensionContext::Arguments;

    /// `id` is a literal. Throws when that extension has a wrapper already.
    explicit NativeExtension(std::string_view id);
    ~NativeExtension();

    engine::ExtensionContext* context() const { return _context.get(); }
    /// Nothing for an answer that is not text.
    std::optional<std::string> callForText(std::string_view function, const Arguments& arguments) const;
    /// 0 for an answer that is not a whole number.
    int callForInt(std::string_view function) const;

private:
    template <class T>
    std::optional<T> call(std::string_view function, const Arguments& arguments) const;

    std::string_view _id;
    std::unique_ptr<engine::ExtensionContext> _context;
};

}  // namespace game
