/*
 * Loads one banner's picture in the player's language and turns it into a link to the store. No
 * touch is followed until `showPicture` has run, because the picture itself carries the handler.
 */
#include "game/ui/promo/PopListObj.h"

#include "engine/host/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/Assets.h"
#include "game/Settings.h"
#include "game/gameManager/BoardMgr.h"
#include "game/net/WebPictures.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

constexpr const char* IMG_PATH = "/minigame/morlix/";
constexpr PictureCache CACHE{"com.vux.rauk/.img/com.vux.newgame.", PictureCache::Format::Jpeg};
constexpr Localized<std::string OtherGame::*> PICTURE_NAME{&OtherGame::img_k, &OtherGame::img_e, &OtherGame::img_j};

constexpr Size SIZE{364, 182};
constexpr Point NEW_MARK_POS{-2, -2};
/// A finger that moves this far up or down is dragging the list, even if it comes back.
constexpr double DRAG_DISTANCE = 5;

}  // namespace

PopListObj::PopListObj(std::size_t index, const OtherGame& row) : _appId(row.app_id) {
    // Gives the banner its full extent while there is no picture yet.
    add<Quad>(SIZE.width, SIZE.height, Color{}, 0);
    loadCachedPicture(_scope, CACHE, Settings::getInstance().versionHost + IMG_PATH, row.*PICTURE_NAME.get(),
                      [this, index](const Region& picture) { showPicture(picture, index == 0); });
}

void PopListObj::showPicture(const Region& picture, bool isNew) {
    Image& image = *add<Image>(picture);
    image.setName("otherGame");
    shrinkToFit(image, SIZE);
    image.onTouch.connect(_scope, [this](const Touch& touch) { follow(touch); });
    // The mark lies over the picture's corner and must not take the touches meant for it.
    if (isNew) addImage(*this, Assets::getPopupGame(), "bannerNewMark", NEW_MARK_POS)->setTouchable(false);
}

void PopListObj::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) _dragged = false;
    // The flag stays set until the next touch begins. A finger that goes from y = 200 to 206 and
    // back to 200 has dragged, so lifting it opens nothing.
    if (std::abs(touch.position.y - touch.start.y) >= DRAG_DISTANCE) _dragged = true;
    if (touch.phase == TouchPhase::Ended && !_dragged) linkMarket();
}

void PopListObj::linkMarket() const {
    engine::Runtime::getInstance().openLink("market://details?id=" + engine::percentEncode(_appId));
}

}  // namespace game
