#include "game/ui/battle/BattlePanel.h"

#include "game/Assets.h"
#include "game/Main.h"
#include "game/gameManager/StageMgr.h"
#include "game/manager/AdMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"
#include "game/screens/InBattle.h"
#include "game/ui/PopMsg.h"

namespace game {
namespace {

constexpr Size VEIL_SIZE{880, 480};
constexpr double VEIL_ALPHA = 0.7;
constexpr Seconds VEIL_TIME = 0.3s;
/// Up, down and locked.
constexpr int TIME_MACHINE_FACES = 3;

constexpr Text TIME_MACHINE_LOCKED{
    "<font color='#FF9900'>15스테이지 이상 클리어</font>해야 타임머신<br>이용이 가능합니다.",
    "To use Time machine<font color='#FF9900'> over 15 stages must be cleared</font>",
    "<font color='#FF9900'>15ステージ以上</font>クリアしないとタイムマシンの利用ができません。",
};
constexpr Text TIME_MACHINE_OFFER{
    "타임머신을 이용해서 <font color='#FF9900'>스테이지 1</font>로 돌아갑니다.<br>아래의 보상을 받을 수 있습니다.<br>",
    "Use Time machine and go back to{}<font color='#FF9900'>Stage 1</font>. Can obtain these rewards.<br>",
    "タイムマシンを利用して<font color='#FF9900'>ステージ１</font>へ戻ります。以下の補償をもらうことができます。<br>",
};
constexpr Text CURRENCY_REWARDS{
    "<font color='#FF00FF'>{}에너지</font>, <font color='#00F6FF'>{}보석</font>, ",
    "<font color='#FF00FF'>{}energys</font>, <font color='#00F6FF'>{}crystals</font>, ",
    "<font color='#FF00FF'>{}エネルギー</font>, <font color='#00F6FF'>{}宝石</font>, ",
};

struct CouponReward {
    std::string_view color;
    Text words;
};
/// By the currency of the draw.
constexpr CouponReward COUPON_REWARDS[] = {
    {"#FFCC00", {"일반 장비 무료 쿠폰 {}개", "Normal Equipment Free coupon {}", "一般装備無料クーポン {}"}},
    {"#FF00FF", {"고급 장비 무료 쿠폰 {}개", "Ultimate Equipment Free coupon {}", "高級装備無料クーポン {}"}},
    {"#00F6FF", {"최고급 장비 무료 쿠폰 {}개", "Superior Equipment Free coupon {}", "最高級装備無料クーポン {}"}},
};

std::string describeReward(const rules::TimeMachineReward& reward) {
    const CouponReward& coupon = COUPON_REWARDS[rules::indexOf(reward.couponTier)];
    return CURRENCY_REWARDS.format(reward.energy, reward.jewels) +
           fmt::format("<font color='{}'>{}</font>", coupon.color, coupon.words.format(reward.coupons));
}

}  // namespace

BattlePanel::BattlePanel(InBattle& battle, const Look& look) : _battle(battle), _offerGap(look.offerGap) {
    const TextureAtlas& atlas = Assets::getBattle();
    _veil = add<Quad>(VEIL_SIZE.width, VEIL_SIZE.height, 0x000000, VEIL_ALPHA);
    for (const auto& picture : {addImage(*this, atlas, "popBgM", {Main::STAGE_CENTER_X, 1}),
                                addWordImage(*this, atlas, look.title, {Main::STAGE_CENTER_X, 12})}) {
        picture->alignPivot(0.5, 0);
        picture->setTouchable(false);
    }

    Sprite& controls = *place<Sprite>({Main::WIDTH_FIX, 0});
    constexpr Point TIME_MACHINE_AT{193, 191};
    _returnBtn = addWordButton(controls, atlas, "returnBtn", {183, 86});
    _playBtn = addWordButton(controls, atlas, look.playBtn, {405, 86});
    _timeMaBtn = addButton(controls, atlas, "timeMaBtn", TIME_MACHINE_AT, langFrame(TIME_MACHINE_FACES));
    _timeMaLocked = controls.place<Image>(TIME_MACHINE_AT, atlas.get("timeMaBtn", langFrame(TIME_MACHINE_FACES, 2)));
    _timeMaLocked->setTouchable(false);
    _description = addText(controls, look.descriptionBox,
                           {.size = 14, .align = Align::Left, .shrink = look.shrinkDescription, .glow = Glow{}});
    setVisible(false);
}

void BattlePanel::init() {
    _whileOpen.clear();
    _veil->setAlpha(0);
    _whileOpen.tween(*_veil, VEIL_TIME).alpha(VEIL_ALPHA);
    _returnBtn->onTrigger.connect(_whileOpen, [this] {
        _battle.gotoGame();
        playSound(SOUND_CLICK);
    });
    _playBtn->onTrigger.connect(_whileOpen, [this] { playOn(); });
    _timeMaBtn->onTrigger.connect(_whileOpen, [this] { offerTimeMachine(); });
    describeTimeMachine();
    AdMgr::getInstance().showNative();
    setVisible(true);
}

void BattlePanel::hide() {
    _whileOpen.clear();
    AdMgr::getInstance().hideNative();
    setVisible(false);
}

void BattlePanel::offerTimeMachine() {
    showMessage(Msg::ConfirmTimeMachine1);
}

void BattlePanel::describeTimeMachine() {
    const auto reward = StageMgr::getInstance().getTimemachineItem();
    _timeMaBtn->setVisible(reward.has_value());
    _timeMaLocked->setVisible(!reward);
    _description->setHtml(reward ? TIME_MACHINE_OFFER.format(_offerGap) + describeReward(*reward)
                                 : TIME_MACHINE_LOCKED.str());
}

}  // namespace game
