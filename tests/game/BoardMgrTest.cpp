#include "engine/core/Clock.h"
#include "game/gameManager/BoardMgr.h"

namespace game {
namespace {

TEST(BoardMgr, TheServerClockCountsWholeSecondsFromTheLogin) {
    auto& clock = engine::Clock::getInstance();
    auto& board = BoardMgr::getInstance();
    clock.advance(2.5s);
    EXPECT_EQ(board.getSvrTime(), 2);
    board.setSvrTime(1000);
    clock.advance(59 * engine::TICK);
    EXPECT_EQ(board.getSvrTime(), 1000);
    clock.tick();
    EXPECT_EQ(board.getSvrTime(), 1001);
}

TEST(BoardMgr, NoticesOfAKindAreTakenOnceInOrder) {
    auto& board = BoardMgr::getInstance();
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
