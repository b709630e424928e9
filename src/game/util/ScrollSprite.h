#pragma once

#include "game/util/Fling.h"

namespace game {

/// A clipped column of items that can be dragged and flung, and that springs back from its ends.
class ScrollSprite : public Sprite {
public:
    using Items = std::vector<std::shared_ptr<DisplayObject>>;
    /// Gets the index of the tapped item.
    using TapCallback = std::function<void(std::size_t)>;

    struct Options {
        Rect view;
        /// From one item's top to the next; without it, each item's own height.
        std::optional<double> spacing;
        bool clip = true;
        /// Items outside this rectangle are made transparent, so that they cost nothing to draw.
        std::optional<Rect> visibility;
    };

    ScrollSprite();

    /// Replaces the items and lays them out below the first, which keeps its place.
    void initData(Items items, const Options& options);
    /// Arms dragging, and tapping when there is a callback.
    void init(bool reset = true, TapCallback onTap = {});
    /// Disarms; the items and the position stay.
    void destroy();
    /// Measures the content again, after items were moved. Without `reset` the position is kept.
    void update(bool reset = true, bool relayout = false, std::optional<Rect> view = std::nullopt);
    void disposeData();
    void chkRealVisible();
    /// Adds a picture that scrolls with the items, above them.
    void addSp(std::shared_ptr<DisplayObject> overlay) { _content->addChild(std::move(overlay)); }

    /// 0 at the top, negative when scrolled down.
    double scrollY() const { return _content->y(); }
    /// Whether the latest touch has pulled the list. A button in a row travels with the finger, and fires all the same.
    bool dragged() const { return _dragged; }

private:
    void layOut();
    void follow(const Touch& touch);
    void tapAt(Point global);
    void step();
    void scrollTo(double y);

    std::shared_ptr<Sprite> _content;
    Items _items;
    Options _options;
    TapCallback _onTap;
    Fling _motion;
    bool _dragged = false;
    Scope _armed;
};

}  // namespace game
