/*
 * Sends JSON requests to the service's actions over an in-memory store and compares the account
 * before and after each one. An input is a single request or an array, whose requests run in order
 * on the same account, so later ones see the effects of earlier ones.
 */
#include "Targets.h"
#include "service/Actions.h"
#include "service/Loot.h"
#include "service/Portal.h"
#include "service/Store.h"

namespace fuzz {
namespace {

using namespace service;
using nlohmann::json;

/// The account number that the cases use.
constexpr const char* ME = "me";

/// The service behind its HTTP routes, with the same account at the start of every input.
class Backend {
public:
    Backend() {
        Dice dice(1);
        for (const char* code : {"HD11", "HC21", "HS31", "WB11", "WD21"})
            _start.add(rollStats(rules::EqpCode::parse(code).value(), dice));
        _start.chests = {rules::Chest::B1, rules::Chest::B3};
    }

    void feed(std::string_view input) {
        // With exceptions off, malformed text gives a discarded value, which is no array and is
        // passed on as a single request.
        const json parsed = json::parse(input, nullptr, false);
        restore();
        Actions actions(
            _store, _config, [] { return 1'700'000'000; }, 1);
        if (!parsed.is_array()) return ask(actions, parsed);
        for (const json& request : parsed) ask(actions, request);
    }

private:
    void restore() {
        // Writes only if the last input changed the account. On the first input nothing is stored,
        // which also differs.
        if (stored() == _start) return;
        _store.transact([&](Store::Transaction& transaction) { transaction.save(_start); });
    }

    std::optional<Account> stored() {
        std::optional<Account> account;
        _store.transact([&](Store::Transaction& transaction) { account = transaction.load(ME); });
        return account;
    }

    void ask(Actions& actions, const json& request) {
        answerVersionCheck(request, _config, "");
        answerGameList(request, _config);
        actions.signUp(request);

        // Read after the sign-up, whose own changes must not be blamed on the action.
        const std::optional<Account> before = stored();
        const json answer = actions.act(request);
        const std::optional<Account> after = stored();
        require(answer["info"]["errcode"] == "TRUE" || after == before, "a refusal changes nothing");
        // The smallest of the four totals stands for them all.
        require(!after || std::min({after->gold, after->energy, after->jewels, after->meat}) >= 0, "nobody is in debt");
    }

    Config _config;
    Store _store{":memory:"};
    Account _start{.custno = ME, .device = {"device"}, .gold = 50'000, .energy = 2000, .jewels = 900, .stage = 20};
};

}  // namespace

Feed serviceRequests() {
    return std::bind_front(&Backend::feed, std::make_shared<Backend>());
}

}  // namespace fuzz
