/*
 * Fills a popup with a scrolling list of banners, built from the rows that `BoardMgr` holds at
 * that moment. Closing frees the drawings, so nothing of one opening is reused by the next.
 */
#include "game/ui/promo/PopList.h"

#include "game/Main.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/promo/PopListObj.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

constexpr Point LIST_POS{220, 108};
constexpr Rect LIST_VIEW{0, 0, 370, 235};
constexpr double BANNER_PITCH = 179;

ScrollSprite::Items makeBanners(const std::vector<OtherGame>& rows) {
    ScrollSprite::Items banners;
    // A banner gets its row's index in the full list, not its place among the banners kept. If row
    // 0 is skipped, no banner is marked as new.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].hasBanner && rows[i].app_id != Main::APP_ID)
            banners.push_back(std::make_shared<PopListObj>(i, rows[i]));
    return banners;
}

}  // namespace

void PopList::init() {
    // Comes before the empty check, so an empty list also leaves an earlier opening closed.
    hide();
    ScrollSprite::Items banners = makeBanners(BoardMgr::getInstance().getNewList());
    if (banners.empty()) return;

    drawFrame("listTxt", Foot::Right);
    ScrollSprite& list = *board().place<ScrollSprite>(LIST_POS);
    list.initData(std::move(banners), {.view = LIST_VIEW, .spacing = BANNER_PITCH});
    list.init();
    openSilently();
    addFootButton("stopShowBtnTxt", Foot::Left)->onTrigger.connect(armed(), [this] {
        SaveMgr::getInstance().saveNewGameLoacal();
        hide();
        playSound(SOUND_POP_CLOSE);
    });
}

void PopList::hide() {
    Popup::hide();
    freeDrawings();
}

}  // namespace game
