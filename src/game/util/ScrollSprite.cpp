/*
 * Scrolls a column of items by moving the one sprite that holds them. initData fills and measures
 * it, init arms the touch and frame handlers in _armed, and both the drag and the per-frame step
 * end in scrollTo, which also refreshes the items' visibility. Fling keeps the speed and the
 * finger, while the position lives in the y of _content.
 */
#include "game/util/ScrollSprite.h"

namespace game {

ScrollSprite::ScrollSprite() : _content(add<Sprite>()) {}

void ScrollSprite::initData(Items items, const Options& options) {
    disposeData();
    _items = std::move(items);
    _options = options;
    for (const auto& item : _items) _content->addChild(item);
    update(true, true);
}

void ScrollSprite::init(bool reset, TapCallback onTap) {
    // Disarming first keeps a second init from connecting the handlers twice.
    destroy();
    _onTap = std::move(onTap);
    _content->onTouch.connect(_armed, [this](const Touch& touch) { follow(touch); });
    _armed.everyFrame([this] { step(); });
    if (reset) scrollTo(0);
}

void ScrollSprite::destroy() {
    _armed.clear();
    _motion.stop();
}

void ScrollSprite::update(bool reset, bool relayout, std::optional<Rect> view) {
    _options.view = view.value_or(_options.view);
    if (_options.clip) setClipRect(_options.view);
    if (relayout) layOut();
    // Comes after layOut, since the height depends on where the items stand.
    _motion.measure(_content->height(), _options.view.height);
    if (reset) _motion.stop();
    scrollTo(reset ? 0 : scrollY());
}

void ScrollSprite::disposeData() {
    // Goes item by item, so pictures from addSp stay.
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
    if (!_motion.follow(touch, scrollY())) return;
    constexpr double WOBBLE = 12;
    // Once past the wobble it stays true until the next touch begins, even if the finger comes
    // back.
    _dragged = touch.phase != TouchPhase::Began && (_dragged || std::abs(touch.position.y - touch.start.y) > WOBBLE);
    if (touch.phase == TouchPhase::Moved)
        scrollTo(scrollY() + globalToLocal(touch.position).y - globalToLocal(touch.previous).y);
    if (_onTap && Fling::isTap(touch)) tapAt(touch.position);
}

void ScrollSprite::tapAt(Point global) {
    // Found before any call, since the callback may refill the list.
    std::vector<std::size_t> tapped;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->visible() && _items[i]->boundsIn(nullptr).contains(global)) tapped.push_back(i);
    // A copy, since the callback may call init and so replace _onTap while it runs.
    const TapCallback onTap = _onTap;
    for (const std::size_t index : tapped) onTap(index);
}

void ScrollSprite::step() {
    if (const double y = _motion.step(scrollY()); y != scrollY()) scrollTo(y);
}

}  // namespace game
