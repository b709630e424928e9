/*
 * Turns a message id and its data into what the box shows: a title, a body, a cancel button or
 * none, and whether it warns. `composeMessage` takes the row of `ENTRIES` at the id's index, then
 * `titleOf` and `bodyOf` complete it. Bodies with prices or rewards get their figures from the
 * rules, `InGameConst`, `DataMgr`, `StageMgr` or the caller's data; the others are handed the
 * caller's text. The rows are constant, but coupons and time machine rewards are looked up on each
 * call, so the same id can read differently later.
 */
#include "game/ui/message/MessageTable.h"

#include "game/Palette.h"
#include "game/custom/InGameConst.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/StageMgr.h"

namespace game {
namespace {

using enum Msg;
using enum rules::Currency;

// Unscoped, so that the rows can name them bare. An OK row can still gain a cancel button through
// `MsgData::withCancel`, but an OK_CANCEL row cannot lose its own.
enum Buttons { OK, OK_CANCEL };
enum Tone { QUIET, WARN };

/// One message. Its body goes through `markup`.
struct Entry {
    // Does not find the row, which goes by position. It lets the static_assert after the table
    // check the order, and tells `titleOf` and `bodyOf` which rows need special filling. A new
    // message therefore needs its row at the same place as in Msg.
    Msg id;
    Buttons buttons;
    Tone tone;
    // A row with `{}` here has a blank title. For BuyEqpConfirm the blank is never shown, because
    // `titleOf` puts the name of the draw there.
    Text title;
    // Placeholders are numbered so that a language can change their order: the gold offers name
    // {0} first in Korean and Japanese, but {1} first in English. A new translation must keep the
    // numbers, not the order.
    Text body;
};

// The texts from here on are shared between rows, so changing one changes each message that uses
// it. The languages go Korean, English, Japanese.
constexpr Text CONFIRM_BUYING{"구매 확인", "Confirm buying", "購入確認"};
// Heads the full-capacity notice as well as the two offers to expand that appear when a purchase
// lacks room.
constexpr Text BUYING_ERROR{"구매 오류", "Buying error", "購入エラー"};
// Heads the five shortage messages. The two Charge rows differ from their plain versions by asking
// a question, and so have a cancel button.
constexpr Text BUY_FAIL{"구매 실패", "Buy fail", "購入失敗"};
constexpr Text DATA_ERROR{"데이터 오류", "Data error", "データエラー"};
constexpr Text SLOT_EXPANSION{"슬롯 확장", "Slot expansion", "スロット拡張"};
// Both steps of the reset carry this title; only their bodies tell the first question from the
// second.
constexpr Text CONFIRM_RESET{"초기화 확인", "Confirm reset", "初期化確認"};
constexpr Text TIME_MACHINE{"타임머신 확인", "Check time machine", "タイムマシン確認"};
constexpr Text FREE_ITEM{"무료 아이템", "Free item", "無料アイテム"};

// NetworkErrExit and NetworkErrContinue share this body, and their title, buttons and tone too.
// With the same data they look alike, so only the id can tell them apart.
constexpr Text BAD_NETWORK{"네트워크 상태가 좋지 않습니다.\n잠시 후 다시 시작해 주세요.",
                           "Network condition is bad. Restart after few minutes.",
                           "ネットワークの状態が不安定です。\nしばらくしてから\n再起動してください。"};
// For messages whose whole body comes from the caller: `bodyOf` puts `data.text` in place of {0},
// in whichever language the caller wrote it.
constexpr Text AS_GIVEN{"{0}", "{0}", "{0}"};

// clang-format off
constexpr std::array<Entry, MSG_NUM> ENTRIES{{
    {NotEnoughMat, OK, QUIET, {"강화 오류", "Enhancement Error", "強化エラー"},
     {"재료로 쓸 장비를 선택해 주세요.", "Select ingredient equipment.", "素材にする装備を\n選んでください。"}},
    {SellEqpConfirm, OK_CANCEL, WARN, {"판매 확인", "Confirm selling", "売却確認"},
     {"선택한 장비를 판매하시겠습니까?", "Would you sell the equipment you chose?", "選んだ装備を売却しますか？"}},
    {MaxLevel, OK, WARN, {},
     {"이미 최고 레벨입니다.", "Already reached maximum level.", "既に最大レベルです。"}},
    {ShopGoldJewelConfirm, OK_CANCEL, WARN, CONFIRM_BUYING,
     {"{jewel}보석 {0}개{end}로\n{gold}{1} 구매{end}하시겠습니까?",
      "Would you {gold}buy the {1}{end} for {jewel}{0} crystals{end}?",
      "{jewel}宝石{0}個{end}で\n{gold}{1}を購入{end}しますか？"}},
    {ShopGoldEnergyConfirm, OK_CANCEL, WARN, CONFIRM_BUYING,
     {"{energy}에너지 {0}개{end}로\n{gold}{1} 구매{end}하시겠습니까?",
      "Would you {gold}buy the {1}{end} for {energy}{0} energys{end}?",
      "{energy}エネルギー{0}個{end}で\n{gold}{1}を購入{end}しますか？"}},
    {ConfirmGold, OK, QUIET, {"구매 완료", "Buying complete", "購入完了"},
     {"{gold}{0} 골드{end}를 구매했습니다.", "Bought {gold}{0} Gold{end}.", "{gold}{0} ゴールド{end}を\n購入しました。"}},
    {ShopFreeGoogle, OK_CANCEL, WARN, {"무료 보석", "Free crystal", "無料宝石"},
     {"별점(★★★★★)을 남기고\n무료 보석을 받으세요~",
      "Mark (★★★★★) our app and get free crystals~",
      "アプリを評価(★★★★★)して\n無料宝石をもらおう～"}},
    {ErrCustnoExit, OK, WARN, DATA_ERROR,
     {"사용자 정보에 오류가 생겼습니다.\n게임을 다시 시작해 주세요.",
      "Error has occurred in user's data. Please restart the game.",
      "ユーザーデータに\nエラーが発生しました。\nゲームを再起動してください。"}},
    {MaxSlotNum, OK, WARN, BUYING_ERROR,
     {"이미 최대 슬롯 수 입니다.", "Already reached maximum slots.", "既に最大スロット数です。"}},
    {BuyEqpNotEnoughtSlot, OK_CANCEL, WARN, BUYING_ERROR,
     {"슬롯이 부족합니다.\n{jewel}보석 {0}개{end}로 갑옷 슬롯\n5칸을 확장하시겠습니까?",
      "Not enough slots.\nWould you expand 5 armor slots for {jewel}{0} crystal{end}?",
      "スロットが足りません。\n{jewel}宝石{0}個{end}で\n鎧スロットを5枠拡張しますか？"}},
    {BuyWeaNotEnoughtSlot, OK_CANCEL, WARN, BUYING_ERROR,
     {"슬롯이 부족합니다.\n{jewel}보석 {0}개{end}로 무기 슬롯\n5칸을 확장하시겠습니까?",
      "Not enough slots.\nWould you expand 5 weapon slots for {jewel}{0} crystal{end}?",
      "スロットが足りません。\n{jewel}宝石{0}個{end}で\n武器スロットを5枠拡張しますか？"}},
    {ExEqpSlotNum, OK_CANCEL, QUIET, SLOT_EXPANSION,
     {"{jewel}보석 {0}개{end}로 갑옷 슬롯\n5칸을 확장하시겠습니까?",
      "Would you expand 5 armor slots for {jewel}{0} crystal{end}?",
      "{jewel}宝石{0}個{end}で\n鎧スロットを\n5枠拡張しますか？"}},
    {ExWeaSlotNum, OK_CANCEL, QUIET, SLOT_EXPANSION,
     {"{jewel}보석 {0}개{end}로 무기 슬롯\n5칸을 확장하시겠습니까?",
      "Would you expand 5 weapon slots for {jewel}{0} crystal{end}?",
      "{jewel}宝石{0}個{end}で\n武器スロットを\n5枠拡張しますか？"}},
    {ExBoxSlotNum, OK_CANCEL, QUIET, SLOT_EXPANSION,
     {"{jewel}보석 {0}개{end}로 보급상자 슬롯\n4칸을 확장하시겠습니까?",
      "Would you expand 4 supply chest slots for {jewel}{0} crystal{end}?",
      "{jewel}宝石{0}個{end}で\n補給箱スロットを\n4枠拡張しますか？"}},
    {ExSlotComp, OK, QUIET, {"확장 완료", "Expansion completed", "拡張完了"},
     {"슬롯이 확장되었습니다.", "Slot has expanded.", "スロットを拡張しました。"}},
    {BuyEqpConfirm, OK_CANCEL, QUIET, {},
     {"{0}로\n장비를 구매하시겠습니까?", "Would you buy the equipment for {0}?", "{0}で\n装備を購入しますか？"}},
    {ConfirmLogout, OK_CANCEL, WARN, {"로그 아웃", "Log out", "ログアウト"},
     {"로그 아웃 하시겠습니까?\n착용한 장비 등 일부 정보는\n저장되지 않을 수 있습니다.",
      "Do you want to log out? If you log out several data such as equipment you have put on may not be saved.",
      "ログアウトしますか？\n装着中の装備など一部のデータは\n保存されない場合があります。"}},
    {ConfirmReset1, OK_CANCEL, WARN, CONFIRM_RESET,
     {"초기화 하시겠습니까?\n{warn}레벨, 장비, 골드, 에너지, 스테이지 등\n모든 진행 상황이 삭제{end}됩니다.",
      "Would you start initialization? Every progresses such as {warn}level, equipment, gold, energy and stage will be "
      "initialized and erased{end}.",
      "初期化しますか？\n{warn}レベル、装備、ゴールド、\nエネルギー、ステージなど\nすべての進行状況が削除{end}されます。"}},
    {ConfirmReset2, OK_CANCEL, WARN, CONFIRM_RESET,
     {"정말 초기화 하시겠습니까?\n{warn}초기화한 데이터는\n복구할 수 없습니다{end}.",
      "Do you really want to start initialization? {warn}Initialized data cannot be recovered{end}.",
      "本当に初期化しますか？\n{warn}初期化したデータは\n元に戻せません{end}。"}},
    {ConfirmTimeMachine1, OK_CANCEL, WARN, TIME_MACHINE,
     {"타임머신을 사용하면 {warn}스테이지와\n브론탁의 레벨이 1로 돌아갑니다{end}.\n(업그레이드와 장비는 유지)\n그래도 사용하시겠습니까?",
      "If you use time machine {warn}stage and Brontak’s level all go back to level 1{end}. (Upgrade and equipment "
      "remain same) Do you still want to use time machine?",
      "タイムマシンを使うと\n{warn}ステージとブロンタクの\nレベルが1に戻ります{end}。\n(アップグレードと装備はそのまま)\nそれでも使いますか？"}},
    {ConfirmTimeMachine2, OK_CANCEL, WARN, TIME_MACHINE,
     {"확인을 누르면 타임머신이\n바로 작동합니다. 보상:\n{0}",
      "If you press ok, the time machine will be used immediately. Reward: {0}",
      "確認を押すとタイムマシンが\nすぐに作動します。報酬:\n{0}"}},
    {NotReady, OK, WARN, {}, {"준비 중입니다.", "Not ready.", "準備中です。"}},
    {NotEnoughGold, OK, WARN, BUY_FAIL,
     {"{gold}골드{end}가 부족합니다.", "Not enough {gold}gold{end}.", "{gold}ゴールド{end}が足りません。"}},
    {NotEnoughGoldCharge, OK_CANCEL, WARN, BUY_FAIL,
     {"{gold}골드{end}가 부족합니다.\n충전하시겠습니까?",
      "Not enough {gold}gold{end}. Do you want to charge it?",
      "{gold}ゴールド{end}が足りません。\nチャージしますか？"}},
    {NotEnoughJewel, OK, WARN, BUY_FAIL,
     {"{jewel}보석{end}이 부족합니다.", "Not enough {jewel}jewel{end}.", "{jewel}宝石{end}が足りません。"}},
    {NotEnoughJewelCharge, OK_CANCEL, WARN, BUY_FAIL,
     {"{jewel}보석{end}이 부족합니다.\n충전하시겠습니까?",
      "Not enough {jewel}crystal{end}. Do you want to charge it?",
      "{jewel}宝石{end}が足りません。\nチャージしますか？"}},
    {NotEnoughEnergy, OK, WARN, BUY_FAIL,
     {"{energy}에너지{end}가 부족합니다.", "Not enough {energy}energy{end}.", "{energy}エネルギー{end}が足りません。"}},
    {NetworkErrIntro, OK, WARN, DATA_ERROR,
     {"동기화 중 오류가 생겼습니다.\n잠시 후 다시 시작해 주세요.",
      "Error has occurred while synchronizing data. Restart after few minutes.",
      "同期中にエラーが発生しました。\nしばらくしてから\n再起動してください。"}},
    {NetworkErrExit, OK, WARN, DATA_ERROR, BAD_NETWORK},
    {NetworkErrContinue, OK, WARN, DATA_ERROR, BAD_NETWORK},
    {VerErr, OK, WARN, {"확인", "Check", "確認"},
     {"새 버전으로 업데이트해야 합니다.\n‘확인’을 눌러 주세요.",
      "You need to update to new version. Press ‘OK’ to find out.",
      "新しいバージョンへの\nアップデートが必要です。\n「確認」を押してください。"}},
    {ReadyVideoItem, OK_CANCEL, QUIET, FREE_ITEM,
     {"짧은 광고를 보면 {warn}무료 보석이나\n파워 업, 스피드 업 같은 버프{end}를\n무작위로 얻을 수 있습니다.\n지금 광고를 보시겠습니까?",
      "If you watch short ad, you can randomly obtain {warn}free crystal and buffs like power-up and speed-up{end}. Do "
      "you want to watch the ad now?",
      "短い広告を見ると{warn}無料宝石や\nパワーアップ、スピードアップ\nなどのバフ{end}が\nランダムでもらえます。\n今すぐ広告を見ますか？"}},
    {CancelVideoItem, OK, QUIET, FREE_ITEM,
     {"광고를 끝까지 봐야\n아이템을 받을 수 있습니다.",
      "You must watch the ad until the end to get the item.",
      "アイテムをもらうには\n広告を最後まで見てください。"}},
    {QuestReward, OK, QUIET, {"퀘스트 보상 획득!", "Quest Rewards", "クエスト報酬"}, AS_GIVEN},
    {QuestRewardNotBattle, OK, QUIET, {"획득 실패", "Quest Rewards fail", "獲得失敗"},
     {"전투중에는 획득할 수 없습니다.", "Not be able to receive in battle.", "戦闘中に獲得することができません。"}},
    {Notice, OK, WARN, {"공지 사항", "Notice", "お知らせ"}, AS_GIVEN},
}};
// clang-format on

static_assert(std::ranges::equal(ENTRIES, rules::allOf<Msg, MSG_NUM>(), {}, &Entry::id), "Entries go in Msg's order");

// Replaces the whole question of BuyEqpConfirm, since a draw paid for with a coupon has no price
// to name.
constexpr Text DRAW_WITH_COUPON{"{coupon}무료 쿠폰{end}으로\n장비를 구매하시겠습니까?",
                                "Would you buy equipment with {coupon}free coupon{end}?",
                                "{coupon}無料クーポン{end}で\n装備を購入しますか？"};

// These two are indexed by currency.
constexpr std::array<Text, 3> DRAW_PRICES{{
    {"{gold}{0} 골드{end}", "{gold}{0} golds{end}", "{gold}{0} ゴールド{end}"},
    {"{energy}에너지 {0}개{end}", "{energy}{0} energys{end}", "{energy}エネルギー{0}個{end}"},
    {"{jewel}보석 {0}개{end}", "{jewel}{0} crystals{end}", "{jewel}宝石{0}個{end}"},
}};
// The index is the reward's `couponTier`: 0 names the normal coupon, 1 the ultimate one and 2 the
// superior one. Reordering these lines would promise the wrong coupon.
constexpr std::array<Text, 3> COUPON_REWARDS{{
    {"{gold}일반 장비 무료 쿠폰 {0}장{end}", "{gold}Normal Equipment Free coupon {0}{end}",
     "{gold}一般装備無料クーポン {0}{end}"},
    {"{energy}고급 장비 무료 쿠폰 {0}장{end}", "{energy}Ultimate Equipment Free coupon {0}{end}",
     "{energy}高級装備無料クーポン {0}{end}"},
    {"{jewel}최고급 장비 무료 쿠폰 {0}장{end}", "{jewel}Superior Equipment Free coupon {0}{end}",
     "{jewel}最高級装備無料クーポン {0}{end}"},
}};
// Goes in front of the coupon line, hence the trailing comma. Korean and Japanese then break the
// line, while English runs on after a space.
constexpr Text CURRENCY_REWARDS{"{energy}에너지 {0}개{end}, {jewel}보석 {1}개{end},\n",
                                "{energy}{0}energys{end}, {jewel}{1}crystals{end}, ",
                                "{energy}エネルギー{0}{end}, {jewel}宝石{1}{end},\n"};

// Words the question for an equipment draw. `priceQuestion` is the row's own body, whose {0} takes
// a complete price phrase and not a bare number.
std::string drawQuestion(const Text& priceQuestion, rules::Draw draw) {
    // Coupons are looked up for the draw's own inventory and currency, and matter to single draws
    // only. A draw of five names its price even when the player holds coupons.
    if (!draw.five && DataMgr::getInstance().getCoupons({draw.inventory, draw.currency}) > 0)
        return markup(DRAW_WITH_COUPON);
    // Fills two templates, the inner one first. For a gold draw priced 500, the English phrase
    // becomes "500 golds" and the question "Would you buy the equipment for 500 golds?", with the
    // price in the gold style.
    return markup(priceQuestion, markup(DRAW_PRICES[rules::indexOf(draw.currency)], draw.price().amount));
}

// Lists what the time machine would pay, for the {0} of ConfirmTimeMachine2.
std::string timeMachineRewards() {
    const auto reward = StageMgr::getInstance().getTimemachineItem();
    // With no reward to give, the list is empty and the message ends after its word for "reward".
    if (!reward) return {};
    // For 20 energy, 3 jewels and 1 coupon of tier 0, the English reads "20energys, 3crystals,
    // Normal Equipment Free coupon 1".
    return markup(CURRENCY_REWARDS, reward->energy, reward->jewels) +
           markup(COUPON_REWARDS[rules::indexOf(reward->couponTier)], reward->coupons);
}

// Takes its own copy, so the caller's data stays as it was. Only '\r' goes: "a\r\nb" becomes
// "a\nb" and keeps its line break.
std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Picks the arguments for the row's placeholders. A new message with figures of its own needs a
// case here, or its {0} will show `data.text`.
std::string bodyOf(const Entry& entry, const MsgData& data) {
    // Expansion offers come first, because they all need just the jewel price of the storage
    // concerned. Taking it from the rules keeps the price out of the table.
    if (const auto storage = storageOfferedBy(entry.id)) return markup(entry.body, rules::ruleOf(*storage).jewelPrice);
    switch (entry.id) {
        case ShopGoldJewelConfirm:
        case ShopGoldEnergyConfirm: {
            // `at` checks the range. A negative card turns into a huge index in the cast, so it is
            // rejected too and does not read outside the offers.
            const auto& offer = InGameConst::GOLD_JUWEL_PRICE.at(static_cast<std::size_t>(data.card));
            // The order of the arguments is fixed by the rows: {0} is what the player pays, {1}
            // the label of what they get.
            return markup(entry.body, offer.price.amount, offer.label.get());
        }
        case ConfirmGold: return markup(entry.body, data.amount);
        case BuyEqpConfirm: return drawQuestion(entry.body, data.draw);
        case ConfirmTimeMachine2: return markup(entry.body, timeMachineRewards());
        // Bodies without a {0} come through here as well; the text has no place in them and does
        // not show.
        default: return markup(entry.body, withoutCarriageReturns(data.text));
    }
}

// Returns a reference into the row or the constant name tables, so nothing is copied until
// `composeMessage` calls `str()`.
const Text& titleOf(const Entry& entry, const MsgData& data) {
    if (entry.id != BuyEqpConfirm) return entry.title;
    // Anything other than SLOT_EQP is named from the weapon table. `card()` then selects the name
    // within the table, so it must be a valid index there.
    const bool armour = data.draw.inventory == rules::SLOT_EQP;
    return (armour ? InGameConst::DRAW_EQP_NAME : InGameConst::DRAW_WEA_NAME)[data.draw.card()];
}

}  // namespace

Message composeMessage(Msg id, const MsgData& data) {
    // The index is not checked, so `id` must be a real message with a row. The static_assert
    // guarantees that the row found is the one for this id.
    const Entry& entry = ENTRIES[rules::indexOf(id)];
    return {.title = titleOf(entry, data).str(),
            .body = bodyOf(entry, data),
            .withCancel = entry.buttons == OK_CANCEL || data.withCancel,
            .warns = entry.tone == WARN};
}

// Ties the offer to its storage in one place, and `bodyOf` uses it to quote the price. An
// expansion message left out of this switch would show `data.text` where its price belongs.
std::optional<rules::Storage> storageOfferedBy(Msg id) {
    switch (id) {
        case ExEqpSlotNum:
        case BuyEqpNotEnoughtSlot: return rules::Storage::Armour;
        case ExWeaSlotNum:
        case BuyWeaNotEnoughtSlot: return rules::Storage::Weapons;
        case ExBoxSlotNum: return rules::Storage::Chests;
        default: return std::nullopt;
    }
}

}  // namespace game
