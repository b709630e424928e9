#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/Link.h"
#include "engine/core/Time.h"

namespace engine {

class Tween;

/// What a tween can aim at. Its tweens end with it.
class Tweenable {
public:
    Tweenable() = default;
    Tweenable(const Tweenable&) = delete;
    Tweenable& operator=(const Tweenable&) = delete;
    ~Tweenable() { killTweens(); }

    /// Stops its tweens where they are, without their completion calls.
    void killTweens();

private:
    friend class Tween;
    std::vector<std::weak_ptr<Tween>> _tweens;
};

/// Moves properties of one target over time. On starting, it takes them over from the tweens that were moving them.
class Tween : public Link {
public:
    struct Channel {
        std::string_view name;
        std::function<double()> get;
        std::function<void(double)> set;
        double to = 0;
        double from = 0;
        bool replaced = false;
    };

    static constexpr int FOREVER = -1;

    static std::shared_ptr<Tween> create(Tweenable& target, Seconds duration, Ease ease);

    /// The clock starts every due tween before it advances any, so that a replaced tween takes no further step.
    void startIfDue();
    void advance();

    std::vector<Channel> channels;
    Seconds delay{0};
    int repeats = 0;
    bool yoyo = false;
    std::function<void()> onComplete;

private:
    void takeChannelsFrom(Tween& other) const;

    Tweenable* _target = nullptr;
    Seconds _duration{0};
    Ease _ease = Ease::Linear;
    long _ticks = 0;
    bool _started = false;
};

/// Describes a new tween. Each property moves from the value it has when the tween starts.
template <class T>
class TweenBuilder {
public:
    TweenBuilder(T& target, std::shared_ptr<Tween> tween) : _target(target), _tween(std::move(tween)) {}

    TweenBuilder& x(double to) { return property<&T::x, &T::setX>("x", to); }
    TweenBuilder& y(double to) { return property<&T::y, &T::setY>("y", to); }
    TweenBuilder& position(double toX, double toY) { return x(toX).y(toY); }
    TweenBuilder& position(Point to) { return position(to.x, to.y); }
    TweenBuilder& scaleX(double to) { return property<&T::scaleX, &T::setScaleX>("scaleX", to); }
    TweenBuilder& scaleY(double to) { return property<&T::scaleY, &T::setScaleY>("scaleY", to); }
    TweenBuilder& scale(double to) { return scaleX(to).scaleY(to); }
    TweenBuilder& rotation(double to) { return property<&T::rotation, &T::setRotation>("rotation", to); }
    TweenBuilder& alpha(double to) { return property<&T::alpha, &T::setAlpha>("alpha", to); }
    /// The count of a number widget.
    TweenBuilder& num(double to) { return property<&T::num, &T::setNum>("num", to); }
    TweenBuilder& tint(Color to) {
        return tintPart("red", &Color::r, to).tintPart("green", &Color::g, to).tintPart("blue", &Color::b, to);
    }
    /// Any other value; `name` is a literal that tells it apart on this target.
    TweenBuilder& value(std::string_view name, double from, double to, std::function<void(double)> set) {
        return add({name, [from] { return from; }, std::move(set), to});
    }
    /// A number that lives as long as the target.
    TweenBuilder& value(std::string_view name, double& field, double to) {
        return add({name, [&field] { return field; }, [&field](double value) { field = value; }, to});
    }

    TweenBuilder& delay(Seconds delay) { return set(&Tween::delay, delay); }
    /// Plays `times` more, or `Tween::FOREVER`.
    TweenBuilder& repeat(int times) { return set(&Tween::repeats, times); }
    /// Like `repeat`, with every second pass backwards.
    TweenBuilder& yoyo(int times) { return repeat(times).set(&Tween::yoyo, true); }
    TweenBuilder& onComplete(std::function<void()> call) { return set(&Tween::onComplete, std::move(call)); }

    Handle handle() const { return Handle(_tween); }

private:
    template <auto GET, auto SET>
    TweenBuilder& property(std::string_view name, double to) {
        return add({name, [&t = _target] { return static_cast<double>((t.*GET)()); },
                    [&t = _target](double value) { (t.*SET)(value); }, to});
    }
    TweenBuilder& tintPart(std::string_view name, double Color::*part, Color to) {
        const auto setPart = [&t = _target, part](double value) {
            Color color = t.tint();
            color.*part = value;
            t.setTint(color);
        };
        return add({name, [&t = _target, part] { return t.tint().*part; }, setPart, to.*part});
    }
    TweenBuilder& add(Tween::Channel channel) {
        _tween->channels.push_back(std::move(channel));
        return *this;
    }
    template <class Field>
    TweenBuilder& set(Field Tween::*field, Field value) {
        (*_tween).*field = std::move(value);
        return *this;
    }

    T& _target;
    std::shared_ptr<Tween> _tween;
};

}  // namespace engine
