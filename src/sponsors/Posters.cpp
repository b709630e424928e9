/*
 * Builds the sponsor pictures: banners, which are returned for the caller to place, and
 * full-screen pages, which open themselves. The card and the video share openPoster for their
 * background, headline and close button, and pass their closed callback down to Page. Timers and
 * tweens run in the page's scope, so closing a page early also cancels what was still to come.
 */
#include "sponsors/Posters.h"

#include <string>

#include "engine/host/Runtime.h"
#include "sponsors/Page.h"

namespace sponsors {
namespace {

using engine::Ease;
using engine::Quad;

constexpr Words HEADLINE{"스폰서 공간", "SPONSOR SPACE", "スポンサー枠"};
constexpr Words THANKS{"플레이해 주셔서 고맙습니다!", "Thank you for playing!", "遊んでくれてありがとう！"};
constexpr Words KEEP_WATCHING{"끝까지 보면 보상을 받습니다.", "Watch to the end for your reward.",
                              "最後まで見ると報酬がもらえます。"};
constexpr Words WATCHED{"보상 획득! 닫으면 받을 수 있습니다.", "Reward earned! Close to collect it.",
                        "報酬獲得！閉じると受け取れます。"};
constexpr Words NO_OFFERS{"지금은 참여할 수 있는 광고가 없습니다.", "There are no offers right now.",
                          "現在ご利用いただけるオファーはありません。"};

constexpr engine::Color GOLD = 0xFFC933;
constexpr double STRIP_HEIGHT = 32;
constexpr Point CLOSE_POS{226, -146};
constexpr Rect CAPTION{-200, 118, 400, 24};
constexpr Rect PROGRESS{-178, 146, 356, 6};
constexpr int VIDEO_SECONDS = 5;

// Text sizes follow from the box heights: a headline box 24 high gets text of size 16.8.
std::shared_ptr<Sprite> makeBanner(std::string_view picture, const Rect& headline, const Rect& thanks) {
    auto banner = std::make_shared<Sprite>();
    banner->add<engine::Image>(Surface::getInstance().picture(picture));
    addLabel(*banner, headline, headline.height * 0.7, HEADLINE, GOLD);
    addLabel(*banner, thanks, thanks.height * 0.66, THANKS);
    return banner;
}

/// The framed seascape in which Pelagorn rides the swell.
Page& openPoster(std::string_view name, std::function<void()> closed) {
    // A veil alpha of 1 hides the app completely, where an alert only dims it.
    Page& page = Page::open(name, 1, std::move(closed));
    addPicture(page, "poster");
    engine::Image& mascot = addPicture(page, "mascot", {0, 2});
    mascot.setRotation(-0.04);
    // Swings between the starting pose and the target, from y 2 to -6 and from rotation -0.04 to
    // 0.04, until the page's scope is cleared.
    page.scope().tween(mascot, 0.9s, Ease::SineInOut).y(-6).rotation(0.04).yoyo(engine::Tween::FOREVER);
    addLabel(page, {-150, -146, 300, 40}, 28, HEADLINE, GOLD);
    page.addCloseButton(CLOSE_POS);
    return page;
}

}  // namespace

std::shared_ptr<Sprite> makeStripBanner() {
    auto banner = std::make_shared<Sprite>();
    banner->add<Quad>(Surface::size().width, STRIP_HEIGHT, 0x1D2350);
    const auto middle = makeBanner("strip", {76, 4, 150, 24}, {228, 6, 170, 20});
    // The background spans the screen, while the picture with its text keeps its size and is
    // centred on it.
    middle->setX((Surface::size().width - middle->width()) / 2);
    banner->addChild(middle);
    return banner;
}

std::shared_ptr<Sprite> makeRectangleBanner() {
    return makeBanner("rectangle", {44, 14, 212, 32}, {20, 214, 260, 24});
}

std::shared_ptr<Sprite> makeNativeBanner(Size size) {
    auto banner = makeBanner("native", {128, 22, 166, 27}, {128, 52, 166, 20});
    // Stretches the finished banner, text included, to the size asked for, so its proportions may
    // change.
    banner->setWidth(size.width);
    banner->setHeight(size.height);
    return banner;
}

void showCard(std::function<void()> closed) {
    addLabel(openPoster("sponsorCard", std::move(closed)), CAPTION, 17, THANKS);
}

// Plays for 5 seconds, then calls `completed` and stays open until it is closed. Closing sooner
// clears the scope with its timers, so `completed` is not called and only `closed` is. After a
// full run both are called, `completed` first.
void showVideo(std::function<void()> completed, std::function<void()> closed) {
    constexpr engine::Seconds LENGTH{VIDEO_SECONDS};
    Page& page = openPoster("sponsorVideo", std::move(closed));
    engine::TextField& caption = addLabel(page, CAPTION, 16, KEEP_WATCHING);
    page.place<Quad>({PROGRESS.x, PROGRESS.y}, PROGRESS.width, PROGRESS.height, 0x0B0D26);
    Quad& progress = *page.place<Quad>({PROGRESS.x, PROGRESS.y}, PROGRESS.width, PROGRESS.height, GOLD);
    progress.setScaleX(0);
    page.scope().tween(progress, LENGTH, Ease::Linear).scaleX(1);

    engine::TextField& count = addLabel(page, {184, 126, 36, 32}, 22, std::to_string(VIDEO_SECONDS), GOLD);
    // The label starts at 5. Each `left` is due at 5 - left seconds, so 4 appears after one second
    // and 1 after four; the timer below hides the label at five.
    for (int left = 1; left < VIDEO_SECONDS; ++left)
        page.scope().after(LENGTH - engine::Seconds(left), [&count, left] { count.setText(std::to_string(left)); });
    // The labels are captured by reference. They belong to the page, and the timer is in the
    // page's scope, so it cannot fire once close has cleared that scope.
    page.scope().after(LENGTH, [&caption, &count, completed = std::move(completed)] {
        count.setVisible(false);
        caption.setText(Surface::getInstance().say(WATCHED));
        caption.setColor(GOLD);
        completed();
    });
}

void showOfferwall(std::string_view title) {
    // Paired with the callback on the next line. The close button and the back key both go through
    // Page::close, so either one makes the app active again.
    engine::Runtime::getInstance().setActive(false);
    Page& page = Page::open("sponsorOfferwall", 1, [] { engine::Runtime::getInstance().setActive(true); });
    addPicture(page, "offerwall");
    addLabel(page, {-130, -146, 260, 32}, 21, title);
    addLabel(page, {-200, 70, 400, 30}, 18, NO_OFFERS);
    addLabel(page, CAPTION, 14, HEADLINE, GOLD);
    page.addCloseButton(CLOSE_POS);
}

}  // namespace sponsors
