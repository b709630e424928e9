#pragma once

#include <functional>

#include "sponsors/Surface.h"

namespace sponsors {

/// Something modal that lies over the app and takes its touches and its back key. Children are placed from its centre.
class Page : public Sprite {
public:
    /// Puts an empty page on top of the others. `closed` is called when it has gone.
    static Page& open(std::string_view name, double veilAlpha, std::function<void()> closed = {});

    void addCloseButton(Point centre);
    void close();
    /// Lasts while the page is open.
    engine::Scope& scope() { return _scope; }

private:
    std::function<void()> _closed;
    engine::Scope _scope;
};

}  // namespace sponsors
