/*
 * Turns each operation of the game into a request with its keys and pairs it with the function
 * that applies the answer. Requests hang on a session made by setGame, which holds the link, the
 * account steps built on it and a scope lent to the quests. The usual path is Session::ask with a
 * flag, keys and a handler; operations that need a follow-up, another message on loss or a
 * background request talk to the link directly. The two browser pages need no session.
 */
#include "game/net/ConnectMgr.h"

#include "engine/host/Runtime.h"
#include "game/Main.h"
#include "game/Settings.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/AccountRequests.h"
#include "game/net/EconomyAnswers.h"
#include "game/net/ProgressAnswers.h"

namespace game {
namespace {

using nlohmann::json;

/// The keys of a skill or unit upgrade, whose price is gold when positive and jewels otherwise.
json::object_t upgradeKeys(const std::string& prefix, std::size_t index, int lv, int price) {
    // Both price keys are sent and at most one is above zero: 300 gives gold 300 and jewels 0, -20
    // gives gold 0 and jewels 20.
    return {{prefix + "_idx", index},
            {prefix + "_lv", lv},
            {prefix + "_gold_price", std::max(price, 0)},
            {prefix + "_jewel_price", std::max(-price, 0)}};
}

json checkpoint() {
    const auto snapshot = SaveMgr::getInstance().loadBattleLocal();
    // Without a stored battle the request still carries its "dat" key, with a null value.
    return snapshot ? snapshot->toRequest() : json();
}

Request gameList() {
    return Request::gameList(SaveMgr::getInstance().getCustno());
}

}  // namespace

// Defined here and only declared in the header, which keeps the link and the account steps out of
// the files that include it.
struct ConnectMgr::Session {
    using Handler = void (*)(Game&, const Answer&);

    explicit Session(Game& game) : link(game) {}

    // Handlers are plain functions that know no session, so this adds the game to the answer. The
    // result points at this session and must not be called after the session is gone.
    ServerLink::OnAnswer bind(Handler handler) {
        return [this, handler](const Answer& answer) { handler(link.game(), answer); };
    }
    void ask(const std::string& flag, json::object_t keys, Handler handler) {
        link.ask(action(flag, std::move(keys)), bind(handler));
    }

    // Members are built in this order and destroyed in reverse. The link has to stay above the
    // account, which keeps a reference to it.
    ServerLink link;
    AccountRequests account{link};
    Scope scope;
};

// Both are defaulted here instead of in the header, since unique_ptr can delete a Session only
// where the type is complete.
ConnectMgr::ConnectMgr() = default;
ConnectMgr::~ConnectMgr() = default;

void ConnectMgr::setGame(Game& game) {
    _session = std::make_unique<Session>(game);
    // Has to follow the line above: a second setGame destroys the former session along with its
    // scope, so the quests need the new one.
    QuestMgr::getInstance().setConnection(_session->scope, *this);
}

bool ConnectMgr::busy() const {
    // The null test lets this be asked before setGame; the requests below use the session without
    // one.
    return _session && _session->link.busy();
}

void ConnectMgr::chkVersion() {
    _session->account.chkVersion();
}

void ConnectMgr::chkUserDataDB() {
    _session->account.chkUserDataDB();
}

void ConnectMgr::newUserDataDB(const std::string& nick) {
    _session->account.newUserDataDB(nick);
}

void ConnectMgr::continueUserDataDB() {
    _session->account.continueUserDataDB();
}

void ConnectMgr::getGameInfo() {
    _session->account.getGameInfo();
}

void ConnectMgr::resetUser() {
    _session->account.resetUser();
}

void ConnectMgr::chargeGold(int card) {
    _session->ask("charge_gold", {{"charge_type", fmt::format("gold{}", card)}}, answers::chargeGold);
}

void ConnectMgr::buyItem(int slot, int count) {
    // Slot 2 is sent as "item2". The handler takes the slot from the same kind of text in the
    // answer.
    _session->ask("buy_item", {{"buy_type", fmt::format("item{}", slot)}, {"buy_cnt", count}}, answers::buyItem);
}

void ConnectMgr::buyEqp(rules::Draw draw) {
    _session->ask("buy_eqp", {{"buy_type", draw.code()}}, answers::buyEqp);
}

void ConnectMgr::sellEqp(const EqpData& item, int price) {
    _session->ask("sell_eqp",
                  {{"sell_type", rules::keyOf(item.inventory())}, {"sell_idx", item.idx()}, {"sell_price", price}},
                  answers::sellEqp);
}

void ConnectMgr::upgEqp(const EqpData& item, const EqpList& materials, int price, int exp) {
    // Made an array from the start, so that an empty material list is sent as [] and not as null.
    json ids = json::array();
    for (const EqpPtr& material : materials) ids.push_back(material->idx());
    _session->ask("upg_eqp",
                  {{"upg_type", rules::keyOf(item.inventory())},
                   {"upg_idx", item.idx()},
                   {"upg_price", price},
                   {"upg_exp", exp},
                   {"mat_idx_list", ids}},
                  answers::upgEqp);
}

void ConnectMgr::exSlot(rules::Storage storage) {
    // The new size is not sent. The handler enlarges the storage by the step that the rules give
    // for it.
    _session->ask("ex_slot", {{"slot_type", rules::ruleOf(storage).key}}, answers::exSlot);
}

void ConnectMgr::openBox() {
    // The chests and the free slots are read at the time of the call, not when a waiting request
    // gets its turn.
    _session->ask("open_box",
                  {{"box_data", rules::joinChests(DataMgr::getInstance().getBoxData())},
                   {"eqp_max", EqpMgr::getInstance().freeSlots(rules::SLOT_EQP)},
                   {"wea_max", EqpMgr::getInstance().freeSlots(rules::SLOT_WEA)}},
                  answers::openBox);
}

void ConnectMgr::upgSkill(rules::Skill skill, int lv, int price) {
    _session->ask("upg_skill", upgradeKeys("skill", rules::indexOf(skill), lv, price), answers::upgSkill);
}

void ConnectMgr::upgRauk(rules::Upgrade upgrade, int lv, int price) {
    _session->ask("upg_rauk", upgradeKeys("raukup", rules::indexOf(upgrade), lv, price), answers::upgRauk);
}

void ConnectMgr::upgShopBuff(rules::ShopBuff buff, int lv, int price) {
    // This upgrade is paid in jewels alone, so it has one price key and does not use upgradeKeys.
    _session->ask("upg_shop_buff", {{"buff_idx", rules::indexOf(buff)}, {"buff_lv", lv}, {"buff_jewel_price", price}},
                  answers::upgShopBuff);
}

void ConnectMgr::saveChar(int pilot) {
    _session->ask("save_char", {{"char", pilot}}, answers::saveChar);
}

void ConnectMgr::saveBattleData(std::function<void()> then) {
    ServerLink& link = _session->link;
    const auto onAnswer = [&link, then = std::move(then)](const Answer& answer) {
        // Runs for a refusal too, and before `then`, which therefore finds the local checkpoint
        // already removed.
        answers::saveBattle(link.game(), answer);
        if (answer.ok() && then) then();
    };
    link.ask(action("save_battle", {{"dat", checkpoint()}}), onAnswer, Msg::NetworkErrIntro);
}

void ConnectMgr::timemachineUser() {
    // The answer replaces the whole state, so the records set since the last kill must go along.
    SaveMgr::getInstance().saveBattleLocal();
    // checkpoint() reads the local store, so it picks up what the line above has just written.
    _session->ask("timemachine", {{"nstage", DataMgr::getInstance().myNowStage0}, {"dat", checkpoint()}},
                  answers::timemachine);
}

void ConnectMgr::updateQuestState() {
    _session->ask("update_quest", {{"quest_data", QuestMgr::getInstance().getSaveObj()}}, answers::updateQuest);
}

void ConnectMgr::getQuestReward(rules::QuestGroup group, int index) {
    _session->ask("quest_reward",
                  {{"qtype", rules::indexOf(group)},
                   {"qidx", index},
                   {"qstr", QuestMgr::getInstance().getSaveTempStr(group, index)}},
                  answers::questReward);
}

void ConnectMgr::snsLinkCash() {
    _session->ask("sns_link", {{"sns_type", "google"}}, answers::snsLink);
}

void ConnectMgr::getUpJewel() {
    _session->link.askInBackground(action("upjewel"), _session->bind(answers::upJewel));
}

void ConnectMgr::getNewGameList() {
    _session->link.askInBackground(gameList(), _session->bind(answers::newGame), Msg::NetworkErrContinue);
}

void ConnectMgr::connAttend() {
    // Asked on the link itself, because a lambda that captures does not fit the plain function
    // pointer of Session::ask.
    _session->link.ask(action("attend"), [this](const Answer& answer) {
        ServerLink& link = _session->link;
        answers::attend(link.game(), answer);
        // Runs even when the attendance was refused. Quests are rechecked on both paths: newGame
        // ends with that step itself, so it is called directly only when no list is requested.
        if (SaveMgr::getInstance().loadNewGameLocal()) {
            link.ask(gameList(), _session->bind(answers::newGame));
        } else {
            answers::recheckQuests(link.game());
        }
    });
}

void ConnectMgr::linkMarket() {
    // The market scheme opens the app's page in the store on Android.
    engine::Runtime::getInstance().openLink(fmt::format("market://details?id={}", Main::APP_ID));
}

void ConnectMgr::linkMoreGames() {
    engine::Runtime::getInstance().openLink(
        fmt::format("{}/?LANG={}", Settings::getInstance().versionHost, langCode()));
}

}  // namespace game
