/*
 * Shows the pilot's portrait and name above a table of records. The card draws its fields once and
 * refills them from DataMgr at each opening, so changes made in between show up then. Tapping the
 * portrait asks for the pilot-select screen and frees the panel shortly afterwards.
 */
#include "game/ui/panels/PopInfo.h"

#include "game/Assets.h"
#include "game/Palette.h"
#include "game/custom/InGameConst.h"
#include "game/events/NavigationEvent.h"
#include "game/gameManager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/Widgets.h"

namespace game {
namespace {

// One line of the table. The same name serves as the name of the text field, and read fetches the
// current value.
struct Record {
    std::string_view name;
    double y;
    Color color;
    int (*read)(const DataMgr&);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. A new record needs only a row here and a matching label in the picture, since the
// loops and the array of fields follow the size.
constexpr std::array<Record, 5> RECORDS{{
    {"stageTxt", 213, palette::WHITE, [](const DataMgr& data) { return data.myMaxStage0; }},
    {"timeTxt", 243, palette::WHITE, [](const DataMgr& data) { return data.getTimeMaNum(); }},
    {"killTxt", 273, palette::WHITE, [](const DataMgr& data) { return data.myMaxKill; }},
    {"damageTxt", 303, palette::GOLD, [](const DataMgr& data) { return data.myMaxDamage; }},
    {"comboTxt", 333, palette::GOLD, [](const DataMgr& data) { return data.myMaxCombo; }},
}};
// The fields are 200 wide and right-aligned, so the numbers end at x = 620.
constexpr double RECORD_X = 420;
constexpr Size FIELD{200, 30};

constexpr Point LABELS_AT{193, 210};
constexpr Point PORTRAIT_AT{190, 115};
constexpr Point CAPTION_AT{9, 68};
constexpr Point NAME_PLATE_AT{293, 115};
constexpr Rect NAME_BOX{310, 135, FIELD.width, FIELD.height};
/// By then the transition overlay hides the panel.
constexpr Seconds BEFORE_LEAVING = 0.2s;

}  // namespace

/// The pilot's portrait and name over the records.
class PopInfo::Card : public Contents {
public:
    Card(PopInfo& panel, Sprite& board) : _panel(panel) {
        const TextureAtlas& atlas = Assets::getPopupGame();
        addWordImage(board, atlas, "infoTxt", LABELS_AT);
        addWordImage(board, atlas, "infoNameBg", NAME_PLATE_AT);
        _thumbBtn = addButton(board, atlas, "setupThumb", PORTRAIT_AT);
        // A child of the portrait button, so the caption's position counts from the button's own
        // origin.
        addWordImage(*_thumbBtn, atlas, "setupThumbTxt", CAPTION_AT);
        _okBtn = addCloseButton(board);
        _nameTxt = addText(board, NAME_BOX, {.size = 24, .align = Align::Left});
        _nameTxt->setName("nameTxt");
        for (std::size_t i = 0; i < RECORDS.size(); ++i) {
            const Record& record = RECORDS[i];
            _values[i] = addText(board, {RECORD_X, record.y, FIELD.width, FIELD.height},
                                 {.size = 20, .color = record.color, .align = Align::Right});
            _values[i]->setName(record.name);
        }
    }

    void open(Scope& armed) override {
        const DataMgr& data = DataMgr::getInstance();
        // Without a chosen pilot, index 0 stands in for both the portrait and the name.
        const int pilot = data.getUserChar() == DataMgr::NO_CHAR ? 0 : data.getUserChar();
        const Region& portrait = Assets::getPopupGame().get("setupThumb", pilot);
        // Both faces are the same picture, so the portrait does not change while pressed.
        _thumbBtn->setFaces(portrait, portrait);
        _nameTxt->setText(InGameConst::CHAR_NAME[pilot].get());
        for (std::size_t i = 0; i < RECORDS.size(); ++i) _values[i]->setText(std::to_string(RECORDS[i].read(data)));
        _thumbBtn->onTrigger.connect(armed, [this] { _panel.changePilot(); });
        _okBtn->onTrigger.connect(armed, [this] { _panel.dismiss(); });
    }

private:
    PopInfo& _panel;
    std::shared_ptr<Button> _thumbBtn, _okBtn;
    std::shared_ptr<TextField> _nameTxt;
    std::array<std::shared_ptr<TextField>, RECORDS.size()> _values;
};

std::unique_ptr<Panel::Contents> PopInfo::drawContents(Sprite& board) {
    return std::make_unique<Card>(*this, board);
}

void PopInfo::changePilot() {
    playSound(SOUND_CLICK);
    // The wait belongs to the panel's own scope, not to the one that open() arms its buttons with.
    // destroy() comes late so that the panel stays drawn until the overlay covers it.
    _scope.after(BEFORE_LEAVING, [this] { destroy(); });
    dispatch(NavigationEvent(NavigationEvent::gameToSelect));
}

}  // namespace game
