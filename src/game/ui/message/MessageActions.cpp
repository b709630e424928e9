/*
 * Carries out what the player's answer to a message box stands for. `confirmMessage` handles
 * offers of more storage first and then switches on the message, to send a request, change the
 * screen, ask a further question or just close; `cancelMessage` closes the box after resuming
 * whatever was waiting for the answer. The box is shared, so showing another message takes the
 * place of closing it.
 */
#include "game/ui/message/MessageActions.h"

#include "game/Game.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/manager/OfferwallMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InBattle.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "game/ui/message/MessageTable.h"
#include "game/ui/promo/PopExit.h"

namespace game {
namespace {

using enum Msg;

void close() {
    PopMsg::getInstance().destroy();
}

void clickAndClose() {
    playSound(SOUND_CLICK);
    close();
}

void clickAndShow(Msg id, const MsgData& data = {}) {
    playSound(SOUND_CLICK);
    showMessage(id, data);
}

/// The box stays open until the answer replaces it.
void expand(rules::Storage storage) {
    // Checks the price before any request is sent; a player short of jewels gets the offer to buy
    // some instead.
    if (DataMgr::getInstance().getJewel() < rules::ruleOf(storage).jewelPrice) return showMessage(NotEnoughJewelCharge);
    ConnectMgr::getInstance().exSlot(storage);
}

void exchange(int card, Msg shortage) {
    // `at` throws on a card number outside the table instead of reading past it.
    const rules::Price price = rules::GOLD_OFFERS.at(static_cast<std::size_t>(card)).price;
    // Returns without closing, since the shortage message takes over the box.
    if (!DataMgr::getInstance().canAfford(price)) return clickAndShow(shortage);
    ConnectMgr::getInstance().chargeGold(card);
    close();
}

}  // namespace

void confirmMessage(Game& game, Msg id, const MsgData& data) {
    // Storage offers are recognised by a lookup rather than by cases below, so a message that
    // names a storage never reaches the switch.
    if (const auto storage = storageOfferedBy(id)) return expand(*storage);

    ConnectMgr& connection = ConnectMgr::getInstance();
    switch (id) {
        // The item is dereferenced unchecked, so whoever shows this message must supply one.
        case SellEqpConfirm: connection.sellEqp(*data.item, data.amount); return close();
        case BuyEqpConfirm: connection.buyEqp(data.draw); return close();
        case ShopGoldJewelConfirm: return exchange(data.card, NotEnoughJewelCharge);
        case ShopGoldEnergyConfirm: return exchange(data.card, NotEnoughEnergy);
        case NotEnoughGoldCharge:
        case NotEnoughJewelCharge: clickAndClose(); return game.getScreen<InGame>().gotoGoldShop();
        case ShopFreeGoogle:
            close();
            connection.snsLinkCash();
            OfferwallMgr::getInstance().setChkUpRuby(true);
            return connection.linkMarket();

        case ConfirmLogout:
            clickAndClose();
            // The local save is wiped before the intro is entered, so that the intro does not
            // start with the old account's data.
            SaveMgr::getInstance().wipeLocal();
            return game.dispatch(NavigationEvent(NavigationEvent::gameToIntro));
        case ConfirmReset1: return clickAndShow(ConfirmReset2);
        case ConfirmReset2: clickAndClose(); return connection.resetUser();
        // Passes `data` on, because cancelling the second question still needs its
        // `restartCountdown`.
        case ConfirmTimeMachine1: return clickAndShow(ConfirmTimeMachine2, data);
        case ConfirmTimeMachine2: clickAndClose(); return connection.timemachineUser();

        // The end of the video closes or replaces the box.
        case ReadyVideoItem: return OfferwallMgr::getInstance().showRewardVideoAd();
        case CancelVideoItem:
            // Giving up the video sends the item ship off before the battle goes on;
            // `cancelMessage` on the offer itself only resumes the battle.
            game.getScreen<InBattle>().outItemShip();
            game.getScreen<InBattle>().continueGame();
            return close();

        case NetworkErrIntro: clickAndClose(); return game.gotoIntro();
        case NetworkErrExit:
        case ErrCustnoExit: return PopExit::exitFunc();
        // The box stays, so that an outdated game cannot be played.
        case VerErr: return connection.linkMarket();
        default: return close();
    }
}

void cancelMessage(Game& game, Msg id, const MsgData& data) {
    playSound(SOUND_POP_CLOSE);
    if (id == ConfirmTimeMachine1 || id == ConfirmTimeMachine2) {
        // Either of the two questions may be cancelled, and the callback is optional, so it is
        // tested before the call.
        if (data.restartCountdown) data.restartCountdown();
    } else if (id == ReadyVideoItem) {
        game.getScreen<InBattle>().continueGame();
    }
    close();
}

}  // namespace game
