#pragma once

#include <functional>
#include <string>

#include "game/gameManager/EqpData.h"
#include "rules/Shop.h"

namespace game {

/// Everything that the message box can say. A remark names the values of `MsgData` that a message needs.
enum class Msg {
    NotEnoughMat,
    SellEqpConfirm,  ///< `item`, `amount`
    MaxLevel,
    ShopGoldJewelConfirm,   ///< `card`
    ShopGoldEnergyConfirm,  ///< `card`
    ConfirmGold,            ///< `amount`
    ShopFreeGoogle,
    ErrCustnoExit,
    MaxSlotNum,
    BuyEqpNotEnoughtSlot,
    BuyWeaNotEnoughtSlot,
    ExEqpSlotNum,
    ExWeaSlotNum,
    ExBoxSlotNum,
    ExSlotComp,
    BuyEqpConfirm,  ///< `draw`
    ConfirmLogout,
    ConfirmReset1,
    ConfirmReset2,
    ConfirmTimeMachine1,  ///< `restartCountdown`, if there is one
    ConfirmTimeMachine2,
    NotReady,
    NotEnoughGold,
    NotEnoughGoldCharge,
    NotEnoughJewel,
    NotEnoughJewelCharge,
    NotEnoughEnergy,
    NetworkErrIntro,
    NetworkErrExit,
    NetworkErrContinue,
    VerErr,
    ReadyVideoItem,
    CancelVideoItem,
    QuestReward,  ///< `text`
    QuestRewardNotBattle,
    Notice,  ///< `text`, `withCancel`
};
inline constexpr int MSG_NUM = static_cast<int>(Msg::Notice) + 1;

/// The values that go with a message: `init(Msg::SellEqpConfirm, {.item = item, .amount = price})`.
struct MsgData {
    EqpPtr item;
    /// A sell price, or the gold received.
    int amount = 0;
    /// A card of the shop's gold tab, 0 to 3.
    int card = 0;
    rules::Draw draw;
    /// Markup.
    std::string text;
    bool withCancel = false;
    /// Called when the time machine is declined.
    std::function<void()> restartCountdown;
};

}  // namespace game
