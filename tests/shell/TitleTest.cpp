/*
 * Runs the game from launch through nickname entry and login, and compares what the screen shows,
 * what is stored on the device and what the account on the service holds. A test creates its
 * Player first and then reaches into that running game, through taps or through singletons such as
 * SaveMgr and Runtime. Steps that depend on a request wait for its answer before they check. Going
 * offline or setting up a StubPeer decides how requests end, so the message that follows, or its
 * absence, tells whether one was sent.
 */
#include "engine/core/Files.h"
#include "engine/display/Stage.h"
#include "engine/display/TextInput.h"
#include "engine/host/Runtime.h"
#include "game/DeviceId.h"
#include "game/gameManager/SaveMgr.h"
#include "rules/Nickname.h"
#include "support/GameState.h"
#include "support/Nicknames.h"
#include "support/Player.h"
#include "support/StubPeer.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::EndsWith;

/// The start controls that the title offers once it has had time to decide.
std::vector<std::string> startControls(Player& player) {
    player.wait(6s).waitUntil("a start control", [&] {
        return player.find("newBtn") || player.find("continueBtn") || player.find("touchTxt");
    });
    std::vector<std::string> offered;
    // Looks for the three names in a fixed order and lists whatever is there. A match with
    // ElementsAre of one name therefore also proves that the other two controls are absent.
    for (const char* name : {"newBtn", "continueBtn", "touchTxt"})
        if (player.find(name)) offered.push_back(name);
    return offered;
}

Player atNicknameEntry(const Setup& setup = {}) {
    // The chain ends in a reference to the temporary player, which lives until the return
    // statement is done. Without the move, the result would have to be copied from it.
    return std::move(Player::atLaunch(setup).tap("newBtn").wait(0.4s));
}

// Takes a visible Quad directly under the field for the caret; deeper children are not searched.
// The reference cast throws if the field is not a Sprite.
bool caretShows(const DisplayObject& field) {
    return std::ranges::any_of(dynamic_cast<const Sprite&>(field).children(), [](const auto& child) {
        return child->visible() && dynamic_cast<const engine::Quad*>(child.get());
    });
}

TEST(Title, ANewPlayerGetsAnAccountAndFindsItAgain) {
    Player player = Player::atLaunch();
    EXPECT_THAT(startControls(player), ElementsAre("newBtn"));
    player.tap("moreBtn").wait(0.5s);
    EXPECT_THAT(player.openedLinks(), ElementsAre(EndsWith("/?LANG=en")));

    // The typed name has 15 letters: 3 for "<b>", 2 Hangul, 3 katakana and 7 Latin. The field
    // stops at 12, so "efg" is lost, and "<b>" has to stay plain text instead of being read as
    // markup.
    player.tap("newBtn").wait(0.4s).tap("inputBtn").type("<b>펠라ゴルンabcdefg");
    EXPECT_TRUE(player.sees("<b>펠라ゴルンabcd"));
    player.tap("okBtn").waitForScreen(Screen::Movie);
    EXPECT_EQ(player.account().nick, "<b>펠라ゴルンabcd");
    EXPECT_THAT(startControls(player.relaunch()), ElementsAre("touchTxt"));

    // Without the stored account number the game can still find the account by the device's id, so
    // it offers to continue. Continuing stores the number again, which the last relaunch shows by
    // offering touchTxt.
    std::filesystem::remove(player.dataDir() / "com.vux.rauk.custno");
    EXPECT_THAT(startControls(player.relaunch()), ElementsAre("continueBtn"));
    player.tap("continueBtn").waitForScreen(Screen::Movie);
    EXPECT_THAT(startControls(player.relaunch()), ElementsAre("touchTxt"));
}

TEST(Title, ADeviceIdFileThatHoldsAnythingButTheIdIsMadeAgainAndTheAccountFound) {
    Player player = Player::withAccount();
    const auto file = player.dataDir() / "com.vux.rauk.data1";
    // Read once before the damage starts, as the value that the file must come back to in each
    // round.
    const std::string id = readStoredId(file, "id");
    std::string upper = id;
    // Goes through unsigned char because std::toupper is undefined for negative values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto record = [](const std::string& stored) { return nlohmann::json{{"id", stored}}.dump(); };
    // Most entries are one small step from a valid record, so a lenient reader would accept them.
    // "not JSON" is the right id without its record, and the last is a whole record that a parser
    // stopping at its end would take.
    const std::pair<const char*, std::string> damages[] = {
        {"garbage", R"({"id":"garbage"})"},
        {"a digit dropped", record(id.substr(1))},
        {"a digit more", record(id + "0")},
        {"upper case", record(upper)},
        {"a line end", record(id + "\n")},
        {"a space before", record(" " + id)},
        {"not JSON", id},
        {"text after the record", record(id) + "x"},
    };
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(name);
        engine::replaceFile(file, text);
        // With the account number still there, the relaunch would offer touchTxt and tell nothing
        // about the id.
        engine::removeFile(player.dataDir() / "com.vux.rauk.custno");
        EXPECT_THAT(startControls(player.relaunch()), ElementsAre("continueBtn"));
        EXPECT_EQ(readStoredId(file, "id"), id);
    }
}

TEST(Title, TheNicknameFieldDropsControlsAndDirectionMarksAsTheyAreTyped) {
    Player player = atNicknameEntry();
    // The three pieces come through as "Re", "x" and " Jr": the line end, tab, delete and
    // direction marks go, while the space stays.
    player.tap("inputBtn").type("\u202ERe\n").type("x\u0085\u200F\x7F").type("\u2066 Jr\t\u061C");
    // Text that an input method is still composing passes the same filter, so this adds just the
    // dot.
    engine::Runtime::getInstance().onComposing.emit("\u202A.");
    EXPECT_EQ(shown<engine::TextInput>(player, "inputTxt").text(), "Rex Jr.");
    // The touch in the corner leaves the field before the name is sent. The dot that was still
    // being composed must be part of the name by then.
    player.tapAt({10, 10}).tap("okBtn").waitForScreen(Screen::Movie);
    EXPECT_EQ(player.account().nick, "Rex Jr.");
}

TEST(Title, TheNicknameFieldComposesWhatIsTypedAndHoldsTwelveLettersAtMost) {
    // The keys arrive in separate calls, so a mark or jamo may have to join a letter that the
    // field already holds.
    struct Typing {
        std::vector<std::string_view> keys;
        std::string_view held;
    };
    const std::string marks = marksToSort();
    // The limit counts composed letters. "Nguyễn Văn J" is 6 + 1 + 3 + 1 + 1 = 12, so "r." is
    // dropped, however many marks were typed. The Hangul row holds 6 syllables and 6 Latin
    // letters, so "g" is dropped, and the zero-width space takes no place. The katakana row ends
    // at 6 letters, which shows that the refused marks do not use up the room for "!".
    const std::vector<Typing> typings{
        // Letters followed by their marks, as with dead keys.
        {{"Nguye", "\u0302", "\u0303n Va\u0306n", " Jr."}, "Nguyễn Văn J"},
        // Hangul that arrives as conjoining jamo, a syllable at a time.
        {{"\u1112\u1161", "\u1102\u1173\u11AF", "\u1100\u1169\u11BC", "\u1105\u116D\u11BC", "\u1103\u1162",
          "\u110C\u1161\u11BC", "abc\u200Bdefg"},
         "하늘공룡대장abcdef"},
        // Half-width katakana, which take their full-width forms, and a long run of marks pasted after them, which
        // go on no letter.
        {{"ﾍﾟﾗ", "ｺﾞﾙﾝ", marks, "!"}, "ペラゴルン!"},
    };
    for (const Typing& typing : typings) {
        Player player = atNicknameEntry();
        player.tap("inputBtn");
        for (const std::string_view key : typing.keys) player.type(key);
        EXPECT_EQ(shown<engine::TextInput>(player, "inputTxt").text(), typing.held);
        EXPECT_TRUE(player.sees(typing.held));
        player.tapAt({10, 10}).tap("okBtn").waitForScreen(Screen::Movie);
        EXPECT_EQ(player.account().nick, typing.held);
    }
}

// A stroke lies half on either side of its outline, so its inner edge is 5 + 1.5 / 2 = 5.75 points
// from the edge of the bar.
TEST(Title, AFullNicknameAndItsCaretStayInsideTheFrameOfTheBar) {
    // The bar's inner outline is drawn 5 points in, with a stroke of 1.5.
    constexpr double BAR_FRAME = 5.75;
    // The widest names of each script, and one whose last letter is a space, which the caret goes past.
    constexpr std::string_view NAMES[] = {"펠라고른브론탁대장님만세", "機械竜ペラゴルン大戦争だ", "WMWMWMWMWMWM",
                                          "WMWMWMWMWMW "};
    for (const Lang lang : {Lang::Ko, Lang::En, Lang::Ja})
        for (const Size screen : {Size{1200, 720}, Size{1280, 720}}) {
            Player player = atNicknameEntry({.lang = lang, .screen = screen});
            // The layout is made for a width of 800 and centred on wider stages, so x moves by
            // half the surplus: a stage of 850 would put the box at 245 + 25 = 270.
            const double widthFix = (engine::Stage::getInstance().size().width - 800) / 2;
            const Rect box = shown(player, "inputTxt").boundsIn(nullptr);
            EXPECT_EQ(box, (Rect{245 + widthFix, 208, 210, 30}));
            // Its padding takes touches too. A new window's first frame is a level off here and there.
            player.tapAt({box.x + 1, box.center().y}).capture();
            const Rect inner = shown(player, "popBarBgS").boundsIn(nullptr).inflated(-BAR_FRAME);
            for (const std::string_view name : NAMES) {
                SCOPED_TRACE(fmt::format("{} in {} on a screen {} wide", name, langCode(lang), screen.width));
                auto& field = shown<engine::TextInput>(player, "inputTxt");
                // Each name has exactly 12 letters, so it fits only into an empty field; leftovers
                // of the last name would cut it short.
                field.setText("");
                player.type(name);
                ASSERT_EQ(field.text(), name);
                // The caret has to be showing when the drawn area is measured, or the check would
                // pass without covering it.
                ASSERT_TRUE(caretShows(field));
                const Rect drawn = player.drawnBy(field);
                EXPECT_TRUE(inner.contains(drawn)) << fmt::format(
                    "drawn from {:.1f} to {:.1f}, {:.1f} to {:.1f}; the frame ends at {:.1f}, {:.1f}, {:.1f}, {:.1f}",
                    drawn.x, drawn.right(), drawn.y, drawn.bottom(), inner.x, inner.right(), inner.y, inner.bottom());
            }
        }
}

TEST(Title, EveryNameThatTheRuleAcceptsIsTypedAndShownWithTheGamesOwnLetters) {
    for (const Nick& nick : NICKNAMES) {
        // The accepted form can differ from what was sent, so the raw text is typed and the kept
        // form is what must appear.
        const std::optional<std::string> kept = rules::acceptedNick(nick.sent);
        if (!kept) continue;
        SCOPED_TRACE(testing::PrintToString(std::string(nick.sent)));
        // Each player fails on a letter that no font draws when it is shut down.
        {
            // Lives in a block of its own, so that this game is shut down before the next player
            // starts one.
            Player player = atNicknameEntry();
            player.tap("inputBtn").type(nick.sent);
            EXPECT_TRUE(player.sees(*kept));
            player.tapAt({10, 10}).tap("okBtn").waitForScreen(Screen::Movie);
            EXPECT_EQ(player.account().nick, *kept);
        }
        // The name is put straight into the account here, so the lobby's setup box and the screen
        // behind levelBtn have to draw it without the entry field having been involved.
        Player player = Player::inLobby({.account = [&](service::Account& account) { account.nick = *kept; }});
        EXPECT_TRUE(player.tap("setupBtn").sees(*kept));
        player.tap("setupOkBtn").tap("levelBtn").wait(1s);
    }
}

TEST(Title, AnErasedNicknameIsNotSent) {
    Player player = atNicknameEntry();
    // Leaving the field and coming back makes the erase act on text that was entered earlier, and
    // it empties the field again.
    player.tap("inputTxt").type("a").tapAt({10, 10}).tap("inputTxt");
    engine::Runtime::getInstance().onErase.emit();
    // Offline, any request would end in a message.
    player.setOnline(false).tap("okBtn").waitForAnswer();
    EXPECT_EQ(message(), std::nullopt);
}

TEST(Title, ARefusedNicknameCanBeSentAgainButAnAcceptedOneCannot) {
    Player player = atNicknameEntry();
    const auto peer = StubPeer::refusing("E9001");
    player.tap("inputBtn").type("Rex").tap("okBtn").waitForAnswer();
    // A refusal must not leave an account number behind, or the game would take the player for
    // registered.
    EXPECT_EQ(SaveMgr::getInstance().getCustno(), std::nullopt);

    // The same name goes out again without being retyped. Once the answer is in, the game goes
    // offline, so that a further request would show up as a message.
    player.setOnline(true).tap("okBtn").waitForAnswer().setOnline(false);
    // Either outcome is fine: the button can no longer be tapped, or tapping it sends nothing.
    if (player.canTap("okBtn")) player.tap("okBtn").waitForAnswer();
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_EQ(player.account().nick, "Rex");
}

TEST(Title, WithoutTheServiceItSaysSoAndQuits) {
    Player player = Player::atLaunch();
    // The connection goes before the title has had time to find out whether an account exists, so
    // it has no start control to offer.
    player.setOnline(false).waitUntil("a message", [] { return message().has_value(); });
    EXPECT_TRUE(player.sees("Network condition is bad."));
    EXPECT_TRUE(player.tap("okBtn").hasQuit());
}

TEST(Title, AnOddAnswerNeverLeavesItWithoutAControl) {
    {
        // Meets the error while the title is still looking for an account. The block ends this
        // game before the second one starts.
        Player lookingUp = Player::atLaunch();
        const auto peer = StubPeer::refusing("E9001");
        lookingUp.waitUntil("a message", [] { return message().has_value(); });
        EXPECT_EQ(message(), Msg::NetworkErrExit);
    }
    Player loggingIn = Player::withAccount();
    const auto peer = StubPeer::refusing("E9001");
    // With an account stored the title offers touchTxt, so login starts from a touch on the stage
    // instead of a named button.
    loggingIn.wait(6s).tapAt({400, 250}).waitForAnswer();
    EXPECT_EQ(message(), Msg::NetworkErrExit);
    // An error of this kind says nothing about the account, so its number stays on the device,
    // unlike with E1001 in the next test.
    EXPECT_TRUE(SaveMgr::getInstance().loadCustnoLocal());
}

TEST(Title, AnAccountThatTheServiceDoesNotKnowIsForgotten) {
    Player player = Player::withAccount({.worn = {"HB11"}});
    const auto peer = StubPeer::refusing("E1001");
    player.wait(6s).tapAt({400, 250}).waitForAnswer();
    EXPECT_EQ(message(), Msg::ErrCustnoExit);
    EXPECT_FALSE(SaveMgr::getInstance().loadCustnoLocal());
    EXPECT_FALSE(SaveMgr::getInstance().loadEqpLocal());
}

TEST(Title, AnAccountThatWasResetOnTheServiceLosesItsLocalFiles) {
    Player player = Player::withAccount();
    // Gives the device an options file to lose; without it the check for its absence would prove
    // nothing.
    SaveMgr::getInstance().saveOptionLocal({.music = false});
    // Answers whatever is requested with a successful login whose account carries the reset flag.
    const StubPeer peer([](const httplib::Request&, httplib::Response& response) {
        response.body = R"({"info": {"errcode": "TRUE"}, "result": {"user_info": {"reset_flag": "Y"}}})";
    });
    player.wait(6s).tapAt({400, 250}).waitForAnswer();
    EXPECT_FALSE(SaveMgr::getInstance().loadOptionLocal());
    // The reset clears the options but not the account number, so the player is still known.
    EXPECT_TRUE(SaveMgr::getInstance().loadCustnoLocal());
}

TEST(Title, AnOutdatedGameOnlyLeadsToTheStore) {
    Player player = Player::withAccount({.config = {.newestVersion = 99}});
    // The first tap opens the store. The touch after it tries to start the game past the message,
    // with 6 seconds for a wrong start to show. Exactly one link, the same message and the Intro
    // screen prove that it did nothing.
    player.wait(6s).tap("okBtn").wait(0.5s).tapAt({60, 250}).wait(6s);
    EXPECT_THAT(player.openedLinks(), ElementsAre("market://details?id=air.com.vux.rauk005"));
    EXPECT_EQ(message(), Msg::VerErr);
    EXPECT_EQ(player.game().getNowScreen(), Screen::Intro);
}

TEST(Title, LoggingOutKeepsTheAccountAndResettingDoesNot) {
    Player player = Player::inLobby({.gold = 4321});
    showMessage(Msg::ConfirmLogout);
    player.tap("okBtn").waitForScreen(Screen::Intro);
    // Logging out drops the stored account number, while the account can still be found by the
    // device.
    EXPECT_THAT(startControls(player), ElementsAre("continueBtn"));
    player.tap("continueBtn").waitForScreen(Screen::Game).wait(2s).waitForAnswer();
    EXPECT_EQ(data().getGold(), 4321);

    showMessage(Msg::ConfirmReset1);
    player.tap("okBtn").waitForAnswer();
    // The first agreement only leads to a second question, so the gold must be untouched until
    // that is confirmed too.
    EXPECT_EQ(player.account().gold, 4321);
    player.tap("okBtn").waitForScreen(Screen::Intro);
    EXPECT_THAT(startControls(player), ElementsAre("newBtn"));
}

}  // namespace
}  // namespace test
