#pragma once

#include <array>

#include "game/util/Borrowed.h"
#include "rules/Shop.h"

namespace game {

/// The lobby's top bar, as the player state sees it.
class LobbyTotalsView {
public:
    virtual ~LobbyTotalsView() = default;
    /// Shows a new total, counting up to it when `animate` is set.
    virtual void showTotal(rules::Currency currency, int amount, bool animate) = 0;
    virtual void setBoxNum(int count) = 0;
};

/// The battle's top bar, as the player state sees it.
class BattleTotalsView {
public:
    virtual ~BattleTotalsView() = default;
    virtual void showTotal(rules::Currency currency, int amount, bool animate) = 0;
};

/// The part of `DataMgr` that holds currencies and free-draw coupons and keeps the two top bars in step with them.
class Wallet {
public:
    /// Sends changes to the lobby's top bar until `scope` ends.
    void setTopInter(engine::Scope& scope, LobbyTotalsView& topInter) { _topInter.lend(scope, topInter); }

    int getTotal(rules::Currency currency) const { return _totals[rules::indexOf(currency)]; }
    /// Stores a total and shows it on the lobby's top bar.
    void setTotal(rules::Currency currency, int amount, bool animate = false);
    bool canAfford(rules::Price price) const { return getTotal(price.currency) >= price.amount; }

    int getGold() const { return getTotal(Gold); }
    int getJewel() const { return getTotal(Jewel); }
    int getEnergy() const { return getTotal(Energy); }
    void setGold(int amount, bool animate = false) { setTotal(Gold, amount, animate); }
    void setJewel(int amount, bool animate = false) { setTotal(Jewel, amount, animate); }
    void setEnergy(int amount, bool animate = false) { setTotal(Energy, amount, animate); }
    /// Adds gold and shows the new total on the lobby's top bar.
    void incGold(int amount, bool animate = false);
    /// Jewels and energy are only ever added in battle, so no bar is told.
    void incJewel(int amount);
    void incEnergy(int amount);

    /// Free single draws held: the counters "free_ge" to "free_jw" (see `rules::Coupon::key`).
    int getCoupons(rules::Coupon coupon) const { return _coupons[coupon.index()]; }
    void setCoupons(rules::Coupon coupon, int count) { _coupons[coupon.index()] = count; }

    /// Starts the battle's display counters from the totals and shows them on `batTopInter` until `visit` ends.
    void initBattle(engine::Scope& visit, BattleTotalsView& batTopInter);
    /// Raises a display counter when a coin lands. The loot itself was added when it dropped.
    void incBattleTotal(rules::Currency currency, int amount);
    void incBattleGold(int amount) { incBattleTotal(Gold, amount); }
    void incBattleJewel(int amount) { incBattleTotal(Jewel, amount); }
    void incBattleEnergy(int amount) { incBattleTotal(Energy, amount); }

protected:
    using Amounts = std::array<int, rules::CURRENCIES.size()>;

    /// Stores a total without telling the bar, which reads it when it is next shown.
    void loadTotal(rules::Currency currency, int amount) { _totals[rules::indexOf(currency)] = amount; }
    LobbyTotalsView* topInter() const { return _topInter.get(); }

private:
    using enum rules::Currency;

    Amounts _totals{};
    Amounts _battleTotals{};
    std::array<int, rules::COUPONS.size()> _coupons{};
    Borrowed<LobbyTotalsView> _topInter;
    Borrowed<BattleTotalsView> _batTopInter;
};

}  // namespace game
