/*
 * Runs a panel that is built once, hidden, and then opened and closed many times. Everything that
 * must stop on closing, such as the button listeners, the fade and the check made every frame,
 * belongs to _whileOpen, so hide ends it all by clearing that scope. A derived class supplies the
 * look and playOn, and may replace the answer to the time-machine button. While the panel is open,
 * the native ad is shown only as long as nothing lies above it.
 */
#include "game/ui/battle/BattlePanel.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/Main.h"
#include "game/Palette.h"
#include "game/gameManager/StageMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Veil.h"
#include "game/objects/Widgets.h"
#include "game/screens/InBattle.h"
#include "game/ui/PopMsg.h"
#include "game/ui/panels/PopQuest.h"

namespace game {
namespace {

/// Up, down and locked.
constexpr int TIME_MACHINE_FACES = 3;

constexpr Text TIME_MACHINE_LOCKED{
    "{warn}15스테이지 이상 클리어{end}해야 타임머신<br>이용이 가능합니다.",
    "To use Time machine{warn} over 15 stages must be cleared{end}",
    "{warn}15ステージ以上{end}クリアしないとタイムマシンの利用ができません。",
};
// Only the English line has a slot, {0}, which takes the gap chosen by the panel's look.
constexpr Text TIME_MACHINE_OFFER{
    "타임머신을 이용해서 {warn}스테이지 1{end}로 돌아갑니다.<br>아래의 보상을 받을 수 있습니다.<br>",
    "Use Time machine and go back to{0}{warn}Stage 1{end}. Can obtain these rewards.<br>",
    "タイムマシンを利用して{warn}ステージ１{end}へ戻ります。以下の補償をもらうことができます。<br>",
};
constexpr Text CURRENCY_REWARDS{
    "{energy}{0}에너지{end}, {jewel}{1}보석{end}, ",
    "{energy}{0}energys{end}, {jewel}{1}crystals{end}, ",
    "{energy}{0}エネルギー{end}, {jewel}{1}宝石{end}, ",
};

/// By the currency of the draw.
constexpr Text COUPON_REWARDS[] = {
    {"{gold}일반 장비 무료 쿠폰 {0}개{end}", "{gold}Normal Equipment Free coupon {0}{end}",
     "{gold}一般装備無料クーポン {0}{end}"},
    {"{energy}고급 장비 무료 쿠폰 {0}개{end}", "{energy}Ultimate Equipment Free coupon {0}{end}",
     "{energy}高級装備無料クーポン {0}{end}"},
    {"{jewel}최고급 장비 무료 쿠폰 {0}개{end}", "{jewel}Superior Equipment Free coupon {0}{end}",
     "{jewel}最高級装備無料クーポン {0}{end}"},
};

// The currency text ends in a comma and a space, so the coupon text can follow directly. In
// English, 5 energy, 3 jewels and 2 coupons of row 0 read "5 energys, 3 crystals, Normal Equipment
// Free coupon 2", apart from the colour marks.
std::string describeReward(const rules::TimeMachineReward& reward) {
    return markup(CURRENCY_REWARDS, reward.energy, reward.jewels) +
           markup(COUPON_REWARDS[rules::indexOf(reward.couponTier)], reward.coupons);
}

}  // namespace

BattlePanel::BattlePanel(InBattle& battle, const Look& look) : _battle(battle), _offerGap(look.offerGap) {
    const TextureAtlas& atlas = Assets::getBattle();
    _veil = add<Veil>();
    for (const auto& picture : {addImage(*this, atlas, "popBgM", {Main::STAGE_CENTER_X, 1}),
                                addWordImage(*this, atlas, look.title, {Main::STAGE_CENTER_X, 12})}) {
        // With the pivot at the middle of the top edge, the pictures stay centred whatever their
        // width, which can differ between titles.
        picture->alignPivot(0.5, 0);
        picture->setTouchable(false);
    }

    // Shifts all the controls by WIDTH_FIX at once; the positions below are relative to this
    // sprite.
    Sprite& controls = *place<Sprite>({Main::WIDTH_FIX, 0});
    constexpr Point TIME_MACHINE_AT{193, 191};
    _returnBtn = addWordButton(controls, atlas, "returnBtn", {183, 86});
    _playBtn = addWordButton(controls, atlas, look.playBtn, {405, 86});
    _timeMaBtn = addButton(controls, atlas, "timeMaBtn", TIME_MACHINE_AT, langFrame(TIME_MACHINE_FACES));
    // Lies exactly where the button does. Face 2 is the locked one, and describeTimeMachine shows
    // either this picture or the button, never both.
    _timeMaLocked = controls.place<Image>(TIME_MACHINE_AT, atlas.get("timeMaBtn", langFrame(TIME_MACHINE_FACES, 2)));
    _timeMaLocked->setTouchable(false);
    _description = addText(controls, look.descriptionBox,
                           {.size = 14, .align = Align::Left, .shrink = look.shrinkDescription, .glow = Glow{}});
    setVisible(false);
}

void BattlePanel::init() {
    // Drops what an earlier init connected, in case the panel is opened again without a hide in
    // between.
    _whileOpen.clear();
    _veil->fadeIn(_whileOpen);
    _returnBtn->onTrigger.connect(_whileOpen, [this] {
        _battle.gotoGame();
        playSound(SOUND_CLICK);
    });
    _playBtn->onTrigger.connect(_whileOpen, [this] { playOn(); });
    _timeMaBtn->onTrigger.connect(_whileOpen, [this] { offerTimeMachine(); });
    describeTimeMachine();
    // hide leaves this flag as it was. Without the reset, a panel closed while its ad was showing
    // would reopen with true, see no change in updateBanner and never call showNative.
    _bannerShown = false;
    updateBanner();
    _whileOpen.everyFrame([this] { updateBanner(); });
    setVisible(true);
}

// The banner is drawn over the whole game, where it would hide the buttons of whatever lies above the panel.
void BattlePanel::updateBanner() {
    const Game& game = _battle.game();
    const bool onTop = !PopMsg::getInstance().shown() && !game.isBusy() && !game.getCustomPopup<PopQuest>().visible();
    // Stores the new state and compares the old one with it, so the ad manager is called only on a
    // change and not in every frame.
    if (std::exchange(_bannerShown, onTop) == onTop) return;
    if (onTop)
        AdMgr::getInstance().showNative();
    else
        AdMgr::getInstance().hideNative();
}

void BattlePanel::hide() {
    _whileOpen.clear();
    AdMgr::getInstance().hideNative();
    setVisible(false);
}

void BattlePanel::offerTimeMachine() {
    showMessage(Msg::ConfirmTimeMachine1);
}

// Reads the reward once for each opening. An empty reward means that the machine is locked, and
// the value is dereferenced only in the branch where it exists.
void BattlePanel::describeTimeMachine() {
    const auto reward = StageMgr::getInstance().getTimemachineItem();
    _timeMaBtn->setVisible(reward.has_value());
    _timeMaLocked->setVisible(!reward);
    _description->setHtml(reward ? markup(TIME_MACHINE_OFFER, _offerGap) + describeReward(*reward)
                                 : markup(TIME_MACHINE_LOCKED));
}

}  // namespace game
