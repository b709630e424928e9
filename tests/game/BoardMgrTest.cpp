/*
 * Checks the server clock, which runs on from the last time that was set, and the notices, which
 * are handed out by kind. Time is moved by hand, so no test waits.
 */
#include "engine/core/Clock.h"
#include "game/gameManager/BoardMgr.h"
#include "support/Player.h"

namespace game {
namespace {

TEST(BoardMgr, TheServerClockCountsWholeSecondsOfRealTimeFromTheLogin) {
    auto& clock = engine::Clock::getInstance();
    auto& board = BoardMgr::getInstance();
    clock.advance(2.5s);
    EXPECT_EQ(board.getSvrTime(), 2);
    board.setSvrTime(1000);
    // The steps add up from the moment of setting, 2.5 seconds in: 0.999 gives 1000, 1.0 gives
    // 1001, and 10800.5 and 10800.999 both give 11800.
    for (auto [later, expected] : {std::pair{0.999s, 1000}, {0.001s, 1001}, {10799.5s, 11800}, {0.499s, 11800}}) {
        clock.elapse(later);
        EXPECT_EQ(board.getSvrTime(), expected) << later.count();
    }
}

TEST(BoardMgr, TheServerClockKeepsRealTimeThroughASuspendThatSkipsTicks) {
    test::Player player = test::Player::inLobby();
    const auto& clock = engine::Clock::getInstance();
    const int before = BoardMgr::getInstance().getSvrTime();
    const std::int64_t ticks = clock.ticks();
    player.suspend(std::chrono::hours(3));
    // Few ticks pass in three hours, so a server time counted in ticks would fall behind.
    EXPECT_LT(clock.ticks() - ticks, engine::TICKS_PER_SECOND) << "the host catches up less than a second";
    EXPECT_EQ(BoardMgr::getInstance().getSvrTime(), before + 3 * 60 * 60);
}

TEST(BoardMgr, NoticesOfAKindAreTakenOnceInOrder) {
    auto& board = BoardMgr::getInstance();
    // The bare 7 is skipped, and the version is read from text. Absent data stays distinct from
    // empty data.
    board.setNoticeData(nlohmann::json::parse(R"([{"type": "notice_new", "desc_e": "one", "ver_max": "1.5"}, 7,
        {"type": "other"}, {"type": "notice_new", "desc_e": "two", "data": ""}])"));
    const auto taken = board.getNoticeData("notice_new", true);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(std::tuple(taken[0].desc_e, taken[0].ver_max, taken[0].data), std::tuple("one", 1.5, std::nullopt));
    EXPECT_EQ(taken[1].data, "");
    EXPECT_TRUE(board.getNoticeData("notice_new").empty());
    EXPECT_EQ(board.getNoticeData("other").size(), 1u);
}

}  // namespace
}  // namespace game
