/*
 * Typesets the help sections into one tall page and shows it through a scrolling view. The page is
 * built once with the contents, while the scrolling starts in open() and is ended in close(). The
 * close button leads back to the settings panel if that is still visible.
 */
#include "game/ui/panels/PopHelp.h"

#include "game/Game.h"
#include "game/objects/Widgets.h"
#include "game/ui/panels/HelpTexts.h"
#include "game/ui/panels/PopSetup.h"
#include "game/util/ScrollSprite.h"

namespace game {
namespace {

constexpr Point VIEW_AT{88, 123};
constexpr Rect HELP_VIEW{0, 0, 626, 232};
constexpr double FONT_SIZE = 16;
constexpr double LINE_GAP = 5;
constexpr double SECTION_GAP = 15;
constexpr TextStyle TITLE{.size = FONT_SIZE, .color = 0x00DEFF, .grow = true};
constexpr TextStyle BODY{.size = FONT_SIZE, .align = Align::Left, .grow = true, .lineGap = LINE_GAP};

std::shared_ptr<Sprite> typesetHelp() {
    auto page = std::make_shared<Sprite>();
    double y = 0;
    for (const HelpSection& section : helpSections()) {
        // Each box starts with height 0 and grows with its text, so y can only advance by the
        // measured height. A title 20 high and a body 100 high would move it by 20 + 5 + 100 + 15
        // = 140.
        y += addText(*page, {0, y, HELP_VIEW.width, 0}, TITLE, section.title.get())->height() + LINE_GAP;
        y += addText(*page, {0, y, HELP_VIEW.width, 0}, BODY, section.body.get())->height() + SECTION_GAP;
    }
    // Takes the drags, also between the paragraphs.
    page->add<Quad>(HELP_VIEW.width, y, Color{}, 0);
    return page;
}

}  // namespace

/// The scrolling text and its close button.
class PopHelp::Page : public Contents {
public:
    Page(PopHelp& panel, Sprite& board)
        : _panel(panel), _okBtn(addCloseButton(board)), _descSp(board.place<ScrollSprite>(VIEW_AT)) {
        _descSp->setName("helpText");
        _descSp->initData({typesetHelp()}, {.view = HELP_VIEW});
    }

    void open(Scope& armed) override {
        // Pairs with destroy() in close(), so each opening starts the scrolling afresh.
        _descSp->init();
        _okBtn->onTrigger.connect(armed, [this] { _panel.returnToSettings(); });
    }

    void close() override { _descSp->destroy(); }

private:
    PopHelp& _panel;
    std::shared_ptr<Button> _okBtn;
    std::shared_ptr<ScrollSprite> _descSp;
};

std::unique_ptr<Panel::Contents> PopHelp::drawContents(Sprite& board) {
    return std::make_unique<Page>(*this, board);
}

void PopHelp::returnToSettings() {
    // This panel closes first, so that the settings panel is set up again with the help out of the
    // way.
    dismiss();
    // Opening again is how the settings panel gets the background sheet back.
    if (PopSetup& settings = game().getCustomPopup<PopSetup>(); settings.visible()) settings.init();
}

}  // namespace game
