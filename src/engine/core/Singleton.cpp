#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::registerSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void destroySingletons() {
    // A destructor may bring an instance back; it then joins the list and goes in its turn.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
    }
}

}  // namespace engine
