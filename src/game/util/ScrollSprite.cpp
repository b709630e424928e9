#include "game/util/ScrollSprite.h"

#include "game/util/VuxUtil.h"

namespace game {
namespace {

constexpr double TAP_DISTANCE = 5;
constexpr double SPRING = 0.2;
constexpr double FRICTION = 0.95;

}  // namespace

ScrollSprite::ScrollSprite() : _content(add<Sprite>()) {}

void ScrollSprite::initData(Items items, const Options& options) {
    disposeData();
    _items = std::move(items);
    _options = options;
    for (const auto& item : _items) _content->addChild(item);
    update(true, true);
}

void ScrollSprite::init(bool reset, TapCallback onTap) {
    destroy();
    _onTap = std::move(onTap);
    _content->onTouch.connect(_armed, [this](const Touch& touch) { follow(touch); });
    _armed.everyFrame([this] { step(); });
    _speed = 0;
    if (reset) scrollTo(0);
}

void ScrollSprite::destroy() {
    _armed.clear();
    _finger.reset();
}

void ScrollSprite::update(bool reset, bool relayout, std::optional<Rect> view) {
    _options.view = view.value_or(_options.view);
    if (_options.clip) setClipRect(_options.view);
    if (relayout) layOut();
    _minY = std::min(0.0, _options.view.height - _content->height());
    if (reset) _speed = _lastY = 0;
    scrollTo(reset ? 0 : scrollY());
}

void ScrollSprite::disposeData() {
    for (const auto& item : _items) _content->removeChild(*item);
    _items.clear();
}

void ScrollSprite::layOut() {
    for (std::size_t i = 1; i < _items.size(); ++i)
        _items[i]->setY(_items[i - 1]->y() + _options.spacing.value_or(_items[i - 1]->height()));
}

void ScrollSprite::chkRealVisible() {
    if (!_options.visibility) return;
    for (const auto& item : _items) item->setAlpha(item->boundsIn(this).intersects(*_options.visibility) ? 1 : 0);
}

void ScrollSprite::scrollTo(double y) {
    _content->setY(y);
    chkRealVisible();
}

void ScrollSprite::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        _finger = touch.id;
        _speed = 0;
        _lastY = scrollY();
    }
    if (_finger != touch.id) return;
    if (touch.phase == TouchPhase::Moved)
        scrollTo(scrollY() + globalToLocal(touch.position).y - globalToLocal(touch.previous).y);
    if (touch.phase != TouchPhase::Ended) return;
    _finger.reset();
    const double moved = VuxUtil::getDistance(touch.start.x, touch.start.y, touch.position.x, touch.position.y);
    if (_onTap && moved < TAP_DISTANCE) tapAt(touch.position);
}

void ScrollSprite::tapAt(Point global) {
    // Found before any call, since the callback may refill the list.
    std::vector<std::size_t> tapped;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->visible() && _items[i]->boundsIn(nullptr).contains(global)) tapped.push_back(i);
    const TapCallback onTap = _onTap;
    for (const std::size_t index : tapped) onTap(index);
}

void ScrollSprite::step() {
    const double y = scrollY();
    const double end = std::clamp(y, _minY, 0.0);
    if (_finger) {
        _speed = y - _lastY;
        _lastY = y;
    } else if (y != end) {
        const double next = y + (end - y) * SPRING;
        scrollTo(std::abs(end - next) < 1 ? end : next);
    } else if (_speed != 0) {
        scrollTo(std::clamp(y + _speed, _minY, 0.0));
        if (scrollY() != y + _speed) _speed = 0;
    }
    _speed *= FRICTION;
    if (std::abs(_speed) < 1) _speed = 0;
}

}  // namespace game
