/*
 * Builds the settings board once and refreshes it at each opening. Two tables describe the buttons
 * and one the sound switches; the constructor turns them into widgets, and open() fills in the
 * name and number, shows the current sound state and connects the handlers. The sound state lives
 * in SoundMgr alone, so each switch is drawn from what it reports. Logging out and resetting only
 * bring up a confirming message here.
 */
#include "game/ui/panels/PopSetup.h"

#include "game/Assets.h"
#include "game/Game.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/Widgets.h"
#include "game/ui/PopMsg.h"
#include "game/ui/panels/PanelWidgets.h"
#include "game/ui/panels/PopHelp.h"
#include "game/ui/story/PopStory.h"

namespace game {
namespace {

/// One of the two flags of `SoundMgr`, and the switch that shows it.
struct SoundSwitch {
    // Serves both as the picture's key and as the switch's name.
    std::string_view picture;
    Point at;
    // Getter and setter are member pointers, so the same code can drive both the music and the
    // effects.
    int (SoundMgr::*volume)() const;
    void (SoundMgr::*setVolume)(double);
};

constexpr std::array<SoundSwitch, 2> SWITCHES{{
    {"musicBtn", {152, 226}, &SoundMgr::mVolume, &SoundMgr::setMVolume},
    {"effBtn", {323, 225}, &SoundMgr::sVolume, &SoundMgr::setSVolume},
}};
constexpr Point PUSH_SWITCH_AT{493, 226};

constexpr Point NICK_LABEL_AT{190, 133};
constexpr Point NICK_FIELD_AT{295, 133};
constexpr Rect NICK_BOX{300, 137, 200, 26};
constexpr Rect CUSTNO_BOX{300, 170, 200, 28};

/// The account number is the player's only credential, so a screenshot must not give it away.
std::string masked(std::string custno) {
    constexpr std::size_t SHOWN = 4;
    // Stars all but the last four characters: "12345678" becomes "****5678". Adding to i, rather
    // than subtracting from size(), keeps the unsigned arithmetic from wrapping when the text is
    // shorter than four.
    for (std::size_t i = 0; i + SHOWN < custno.size(); ++i) custno[i] = '*';
    return custno;
}

// A button to be drawn and what it does when triggered. The tables of these are local to the
// constructor, so act is copied into _buttons to outlive them.
struct Action {
    std::string_view picture;
    Point at;
    std::function<void()> act;
    double labelNudge = 0;
};
constexpr double FOOT_SCALE = 1.12;

// Within a language's pair of faces, 0 is on and 1 is off.
const Region& switchFace(std::string_view picture, bool on) {
    return Assets::getPopupGame().get(picture, langFrame(2, on ? 0 : 1));
}

// Starts with the off face; open() puts the true one on the sound switches.
std::shared_ptr<Button> addSwitch(Sprite& board, std::string_view picture, Point at) {
    auto button = board.place<Button>(at, switchFace(picture, false));
    button->setName(picture);
    return button;
}

}  // namespace

/// The player's name and number, the switches and the buttons.
class PopSetup::Controls : public Contents {
public:
    Controls(PopSetup& panel, Sprite& board) {
        const TextureAtlas& atlas = Assets::getPopupGame();
        addWordImage(board, atlas, "setupNickBgTxt", NICK_LABEL_AT);
        addImage(board, atlas, "setupNickBg", NICK_FIELD_AT);
        _nickTxt = addText(board, NICK_BOX, {.size = 18, .shrink = true, .wrap = false});
        _nickTxt->setName("nickTxt");
        _custnoTxt = addText(board, CUSTNO_BOX, {.size = 22, .shrink = true, .wrap = false});

        for (std::size_t i = 0; i < SWITCHES.size(); ++i)
            _switches[i] = addSwitch(board, SWITCHES[i].picture, SWITCHES[i].at);
        // The game sends no notifications, so this one stays off.
        addSwitch(board, "gcmBtn", PUSH_SWITCH_AT);

        // The lambdas below capture the game and the panel by reference, so both must outlive
        // these controls.
        Game& game = panel.game();
        const Action links[]{
            {"listBtnTxt", {152, 285}, [] { ConnectMgr::getInstance().getNewGameList(); }, 3},
            {"helpBtnTxt", {326, 285}, [&game] { game.showCustomPopup<PopHelp>(); }, 3},
            {"storyBtnTxt", {494, 285}, [&game] { game.showCustomPopup<PopStory>(); }},
        };
        // Links and foot buttons end up in one list, so that open() can connect them all in one
        // loop.
        for (const Action& link : links)
            _buttons.emplace_back(addLabelledButton(board, "btnBg", link.picture, link.at, link.labelNudge), link.act);

        const Action foot[]{
            {"setupLogoutBtn", {116, 354}, [] { showMessage(Msg::ConfirmLogout); }},
            {"setupOkBtn", {277, 354}, [&panel] { panel.dismiss(); }},
            {"setupInitBtn", {512, 353}, [] { showMessage(Msg::ConfirmReset1); }},
        };
        for (const Action& action : foot) {
            const auto button = addWordButton(board, atlas, action.picture, action.at);
            button->setScale(FOOT_SCALE);
            _buttons.emplace_back(button, action.act);
        }
    }

    void open(Scope& armed) override {
        const SaveMgr& save = SaveMgr::getInstance();
        // Read at each opening, so a new name or account shows without redrawing the board.
        _nickTxt->setText(save.getNick());
        _custnoTxt->setText(masked(save.custnoText()));
        for (std::size_t i = 0; i < SWITCHES.size(); ++i) {
            showSwitch(i);
            _switches[i]->onTrigger.connect(armed, [this, i] { toggle(i); });
        }
        // The connections go into the scope passed in, so they have to be made again for each
        // opening.
        for (const auto& [button, act] : _buttons) button->onTrigger.connect(armed, act);
    }

private:
    // Any volume other than 0 counts as on.
    static bool isOn(std::size_t index) { return (SoundMgr::getInstance().*SWITCHES[index].volume)() != 0; }

    void showSwitch(std::size_t index) { _switches[index]->setFaces(switchFace(SWITCHES[index].picture, isOn(index))); }

    // Switches between silence and full 1, and does not bring back an earlier level. The face is
    // drawn after the change because showSwitch reads the volume back.
    void toggle(std::size_t index) {
        (SoundMgr::getInstance().*SWITCHES[index].setVolume)(isOn(index) ? 0 : 1);
        showSwitch(index);
    }

    std::shared_ptr<TextField> _nickTxt, _custnoTxt;
    std::array<std::shared_ptr<Button>, SWITCHES.size()> _switches;
    std::vector<std::pair<std::shared_ptr<Button>, std::function<void()>>> _buttons;
};

std::unique_ptr<Panel::Contents> PopSetup::drawContents(Sprite& board) {
    return std::make_unique<Controls>(*this, board);
}

}  // namespace game
