/*
 * Answers the game's requests by running each one as a transaction on the store. The act method
 * finds the handler for the request's flag in a table, loads the account, lets the handler change
 * that copy, and then saves it, removes it or leaves the store alone as the table says. Sign-up
 * and device lookup work from a device instead of an account number. A Refusal thrown on the way
 * becomes a refused answer, while other exceptions pass through to the caller.
 */
#include "service/Actions.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "rules/Nickname.h"
#include "service/Loot.h"
#include "service/Store.h"
#include "service/Wire.h"
#include "service/actions/Action.h"

namespace service {
namespace {

constexpr std::size_t ACCOUNT_NUMBER_LENGTH = 16;
constexpr std::size_t LONGEST_DEVICE_ID = 128;
constexpr std::array<std::string_view, 3> CLICK_KINDS{"icon", "alert", "banner"};

// What act does with the account once the handler has returned. Changes made by a handler marked
// Reads are not stored.
enum class Effect { Reads, Writes, Deletes };

// Entries that give only a flag and a handler are saved afterwards and answer an unknown account
// with NO_SUCH_ACCOUNT.
struct Action {
    std::string_view flag;
    Json (*run)(const Call&);
    Effect effect = Effect::Writes;
    Refusal toStranger = NO_SUCH_ACCOUNT;
};

// Searched from the front by exact flag. The handler of reset_user does nothing itself, because
// the removal follows from Deletes.
constexpr std::array ACTIONS{
    Action{"gameinfo", gameInfo, Effect::Reads, NO_SUCH_LOGIN},
    Action{"continue_user_db_gameinfo", gameInfo, Effect::Reads, NO_SUCH_LOGIN},
    Action{"reset_user", [](const Call&) { return Json::object(); }, Effect::Deletes},
    Action{"save_char", choosePilot},
    Action{"charge_gold", exchangeForGold},
    Action{"buy_item", buyMeat},
    Action{"ex_slot", expandSlots},
    Action{"upg_rauk", upgradeUnit},
    Action{"upg_skill", upgradeSkill},
    Action{"upg_shop_buff", upgradeBoost},
    Action{"buy_eqp", drawItems},
    Action{"sell_eqp", sellItem},
    Action{"upg_eqp", enhanceItem},
    Action{"open_box", openChests},
    Action{"save_battle", saveBattle},
    Action{"timemachine", useTimeMachine},
    Action{"update_quest", uploadQuests},
    Action{"quest_reward", claimQuest},
    Action{"attend", checkIn},
    Action{"sns_link", rewardReview},
    Action{"upjewel", collectJewels},
};

std::string newAccountNumber() {
    // Sixty-four letters, so that every one is equally likely.
    constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::array<unsigned char, ACCOUNT_NUMBER_LENGTH> bytes{};
    // getentropy accepts at most 256 bytes in one call, far above the 16 needed here, and reports
    // failure through errno.
    if (getentropy(bytes.data(), bytes.size()) != 0) throw std::system_error(errno, std::generic_category());
    std::string number;
    // A byte has 256 values and 256 / 64 = 4, so each letter stands for exactly four of them. An
    // alphabet whose size does not divide 256 would favour some letters.
    for (const unsigned char byte : bytes) number += LETTERS[byte % LETTERS.size()];
    return number;
}

Device deviceOf(const Fields& request) {
    Device device{request.text("device_id"), request.textOrEmpty("adid")};
    // The limit applies to each id separately, and is checked before the advertising id may be
    // cleared.
    if (std::max(device.deviceId.size(), device.adId.size()) > LONGEST_DEVICE_ID) throw MALFORMED;
    // Every device that opts out of tracking reports the same advertising id of zeros.
    if (device.adId.find_first_not_of("0-") == std::string::npos) device.adId.clear();
    return device;
}

/// The name in its composed form, which is how it is kept.
std::string nickOf(const Fields& form) {
    std::optional<std::string> nick = rules::acceptedNick(form.text("t_nick"));
    if (!nick) throw MALFORMED;
    return *std::move(nick);
}

}  // namespace

Actions::Actions(Store& store, const Config& config, Clock clock, std::uint64_t seed)
    : _store(store), _config(config), _clock(std::move(clock)), _dice(seed) {}

Json Actions::act(const Json& record) {
    const Fields request(record);
    const std::string flag = request.textOrEmpty("flag");
    // Declared outside the try block so that the catch can still send it. It stays an empty object
    // when the refusal comes before an account is loaded.
    Json totalsBefore = Json::object();
    try {
        // Handled ahead of the table because the game does not know its account number yet, so
        // there is no account to load.
        if (flag == "chk_user_db") return success(flag, lookUpDevice(deviceOf(request)));
        const auto action = std::ranges::find(ACTIONS, flag, &Action::flag);
        if (action == ACTIONS.end()) throw MALFORMED;

        Json result;
        _store.transact([&](Store::Transaction& transaction) {
            std::optional<Account> account = transaction.load(request.textOrEmpty("custno"));
            if (!account) throw action->toStranger;
            // Taken before the handler runs, since a handler may already have changed the account
            // when it refuses.
            totalsBefore = totalsOf(*account);

            // The handler works on the loaded account only. If it throws, the save below is never
            // reached.
            result = action->run({*account, request, _dice, _config, _clock()});
            // Merged after the handler, so the totals show its changes and replace equal keys in
            // its result.
            result.update(totalsOf(*account));
            if (action->effect == Effect::Writes) transaction.save(*account);
            if (action->effect == Effect::Deletes) transaction.remove(account->custno);
        });
        return success(flag, std::move(result));
    } catch (const Refusal& refusal) {
        return refused(flag, refusal, std::move(totalsBefore));
    }
}

Json Actions::signUp(const Json& record) {
    const Fields form(record);
    const std::string flag = form.textOrEmpty("flag");
    try {
        if (flag != "new_user_db") throw MALFORMED;
        const std::string custno = openAccount(deviceOf(form), nickOf(form));
        return success(flag, {{"custno", custno}});
    } catch (const Refusal& refusal) {
        return refused(flag, refusal);
    }
}

Json Actions::lookUpDevice(const Device& device) {
    Json result;
    _store.transact([&](Store::Transaction& transaction) {
        const std::optional<std::string> custno = transaction.findNumber(device);
        // An unknown device is a normal answer, with the number "none" and an empty name, and not
        // a refusal.
        result = {{"custno", custno.value_or("none")}, {"nick", custno ? transaction.load(*custno).value().nick : ""}};
    });
    return result;
}

// Repeating a sign-up from a known device returns the existing number and ignores the new name.
// The search and the save share one transaction.
std::string Actions::openAccount(const Device& device, const std::string& nick) {
    std::optional<std::string> custno;
    _store.transact([&](Store::Transaction& transaction) {
        custno = transaction.findNumber(device);
        if (custno) return;

        Account account;
        custno = account.custno = newAccountNumber();
        account.device = device;
        account.nick = nick;
        // The kit must be in the account before the save, which is the only one here.
        giveStartingKit(account, _dice);
        transaction.save(account);
    });
    return *custno;
}

// Applies a change from outside the request table. An unknown number throws std::out_of_range, and
// nothing is saved if the change itself throws.
void Actions::edit(const std::string& custno, const std::function<void(Account&, Dice&)>& change) {
    _store.transact([&](Store::Transaction& transaction) {
        std::optional<Account> account = transaction.load(custno);
        if (!account) throw std::out_of_range("no such account");
        change(*account, _dice);
        transaction.save(*account);
    });
}

bool Actions::countClick(const std::string& game, const std::string& kind) {
    // Only configured ads and the listed click kinds are counted, so arbitrary names never reach
    // the store.
    const bool advertised = std::ranges::count(_config.houseAds, game, &HouseAd::code) > 0;
    if (!advertised || std::ranges::count(CLICK_KINDS, kind) == 0) return false;
    _store.transact([&](Store::Transaction& transaction) { transaction.countClick(game, kind); });
    return true;
}

}  // namespace service
