#pragma once

#include <tuple>

#include "game/Prelude.h"
#include "game/events/NavigationEvent.h"

namespace game {

class BusySpinner;
class InBattle;
class InGame;
class InMovie;
class InSelect;
class InterBg;
class InterLoading;
class Intro;
class Main;
class PopAttend;
class PopBox;
class PopBuy;
class PopHelp;
class PopInfo;
class PopList;
class PopQuest;
class PopSetup;
class PopStory;
class PopTalk;
class QuestHost;
class ScreenChanger;
class TopInter;
class TopMsgBar;
class TopWarnBar;

/// The root of the game's display tree. It builds every screen and shared popup once, and hands them out by type.
/// They get it in their constructors, but may only ask it for each other afterwards.
class Game : public Sprite {
public:
    explicit Game(Main& main);
    ~Game() override;

    /// Starts the title screen and the rule managers.
    void init();
    void pauseGame();
    void continueGame();

    Main& main() const { return _main; }

    template <class T>
    T& getScreen() const {
        return *std::get<std::shared_ptr<T>>(_parts);
    }
    template <class T>
    T& getCustomPopup() const {
        return getScreen<T>();
    }
    template <class T, class... Args>
    void showCustomPopup(Args&&... args) {
        getCustomPopup<T>().init(std::forward<Args>(args)...);
    }

    Screen getNowScreen() const;
    /// From the request for a change until its target has been started.
    bool isChangingScreen() const;
    /// Lets a change that waits behind a full-screen ad go on.
    void backChangeScreen();
    /// Only from the lobby.
    void gotoIntro();
    /// Closes the lobby's panels and sub-screens.
    void gotoMainMenu();
    void showTopInter(bool animated);
    void hideTopInter(bool animated);

    void showInterload();
    void hideInterload();
    void setLoadingPer(int percent);
    /// The busy spinner and its veil. Calls do not nest.
    void showMk();
    void hideMk();
    bool isBusy() const;

    /// A borrower adds it to its own tree, and may simply drop it.
    std::shared_ptr<InterBg> getInterBg() const { return std::get<std::shared_ptr<InterBg>>(_parts); }
    void visibleAdMask(bool visible);

private:
    template <class... T>
    using Shared = std::tuple<std::shared_ptr<T>...>;

    template <class T, class... Args>
    T& build(Args&&... args);

    Main& _main;
    Shared<InBattle, InGame, InSelect, Intro, InMovie, PopSetup, PopInfo, PopHelp, TopInter, PopStory, PopQuest, PopBox,
           PopList, PopBuy, PopTalk, PopAttend, InterBg, InterLoading, BusySpinner, TopMsgBar, TopWarnBar>
        _parts;
    std::shared_ptr<Image> _adMask;
    std::unique_ptr<ScreenChanger> _changer;
    std::unique_ptr<QuestHost> _questHost;
    Scope _scope;
};

}  // namespace game
