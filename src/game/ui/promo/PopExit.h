#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/Prelude.h"
#include "game/net/ClickLog.h"

namespace game {

class Main;

/// Asks whether to quit. It lies above the whole game, which runs on behind it but takes no touches.
class PopExit : public Singleton<PopExit> {
public:
    /// Puts the dialog, closed, in the middle of the screen.
    void setMain(Main& main);
    /// Starts loading the icons of other games; each opening shows some of them.
    void loadIcon(const nlohmann::json& rows);
    /// Opens the dialog, or closes it when it is open.
    void init();
    static void exitFunc();

private:
    struct Layout;

    void open();
    void draw(const Layout& layout);
    void placeIcons(Point first);
    void close();

    Main* _main = nullptr;
    std::shared_ptr<Sprite> _view = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> _icons;
    ClickLog _log;
    Scope _armed;
};

}  // namespace game
