#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Something scheduled: a listener, timer, tween or request. Whoever runs it skips and drops it once it is inactive.
struct Link {
    bool active = true;
    virtual ~Link() = default;
};

/// Ends one `Link` before its scope does. May be empty, copied or dropped.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Link> link) : _link(std::move(link)) {}

    bool active() const {
        const auto link = _link.lock();
        return link && link->active;
    }
    void cancel() const {
        if (const auto link = _link.lock()) link->active = false;
    }

private:
    std::weak_ptr<Link> _link;
};

/// Frees the inactive links only once the list is whole again: what their callbacks hold may look at the list.
template <class T>
void dropInactive(std::vector<std::shared_ptr<T>>& links) {
    std::vector<std::shared_ptr<T>> dropped;
    for (auto& link : links)
        if (!link->active) dropped.push_back(std::move(link));
    if (!dropped.empty()) std::erase(links, nullptr);
}

}  // namespace engine
