#include "game/ui/PopProfile.h"

#include "game/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Widgets.h"
#include "rules/Nickname.h"

namespace game {
namespace {

constexpr Text TITLE{"닉네임 입력", "Enter Nickname", "ニックネーム入力"};
constexpr Seconds GROWTH = 0.3s;
/// The bar's frame reaches 5.75 points in from its sides and the field starts a point inside the bar, so this keeps
/// the letters and the caret a few points clear of the frame.
constexpr double INPUT_PADDING = 7;

}  // namespace

PopProfile::PopProfile() {
    const TextureAtlas& atlas = Assets::getPopupCommon();
    setName("popProfile");
    setTitle(TITLE.get());
    addImage(*this, Assets::getIntro(), "nickPilots", {-171, 8});
    addWordImage(*this, Assets::getIntro(), "nickHint", {-70, 24});
    addImage(*this, atlas, "popBarBgS", {-156, -42});
    _inputBtn = addWordButton(*this, atlas, "inputBtn", {54, -52});
    _okBtn = addWordButton(*this, atlas, "okBtn", OK_POS);
    _inputTxt = place<engine::TextInput>({-155, -32}, 210, 30, TextStyle{.size = 18, .color = 0x00D2FF}, rules::fitNick,
                                         INPUT_PADDING);
    _inputTxt->setName("inputTxt");
}

void PopProfile::init() {
    _armed.clear();
    popIn(GROWTH, Ease::BackOut);
    _inputTxt->setText("");
    _inputTxt->setVisible(false);
    _armed.after(GROWTH, [this] { _inputTxt->setVisible(true); });
    _inputBtn->onTrigger.connect(_armed, [this] {
        playSound(SOUND_CLICK);
        _inputTxt->focus();
    });
    _okBtn->onTrigger.connect(_armed, [this] { send(); });
}

void PopProfile::disarm() {
    _armed.clear();
    _inputTxt->blur();
    _inputTxt->setTouchable(false);
}

void PopProfile::send() {
    const std::string nick = _inputTxt->text();
    if (nick.empty()) return;
    playSound(SOUND_CLICK);
    ConnectMgr::getInstance().newUserDataDB(nick);
}

}  // namespace game
