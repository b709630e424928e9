#include <csignal>
#include <ctime>
#include <random>

#include <sys/mman.h>
#include <sys/wait.h>

#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/EqpMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/screens/InGame.h"
#include "game/ui/PopMsg.h"
#include "support/Battle.h"
#include "support/TempDir.h"

namespace test {
namespace {

using namespace game;

constexpr int USUAL_KILLS = 4;
constexpr rules::Draw BOUGHT{rules::SLOT_WEA, rules::Currency::Gold};
constexpr int PURCHASES_PER_VISIT = 4;

/// Measures of progress that never fall in this test's play.
enum Measure { NewestItem, Worth, Experience, BestStage, Kills, MEASURE_NUM };
using Progress = std::array<std::int64_t, MEASURE_NUM>;
/// The progress that the player has been shown to be safe. It lies in memory that outlives a killed game.
using Ledger = std::array<std::atomic<std::int64_t>, MEASURE_NUM>;

/// An item counts for its price, so that a purchase that was paid for and not delivered shows as a loss of worth.
Progress progressOf(const BattleSnapshot& state) {
    std::int64_t newest = 0;
    for (const EqpPtr& item : EqpMgr::getInstance().getAll(BOUGHT.inventory))
        newest = std::max<std::int64_t>(newest, item->idx());
    return {newest, state.gold + newest * BOUGHT.price().amount, state.raukExp, state.maxStage, state.kill};
}

Progress shownProgress() {
    return progressOf(DataMgr::getInstance().getSaveObj().value());
}

/// Kills this process at a random moment. The ticks with a request under way burn fastest, since they matter most.
class Fuse {
public:
    explicit Fuse(unsigned seed) : _dice(seed) {
        _scope.everyFrame([this] { burn(engine::HttpClient::getInstance().busy() ? REQUEST_WEIGHT : 1); });
    }

private:
    static constexpr int LONGEST = 8000;
    static constexpr int REQUEST_WEIGHT = 200;
    static constexpr long LATEST_NANOSECONDS = 4'000'000;

    /// The system delivers the signal, so it lands in the middle of whatever any thread is doing.
    void burn(int length) {
        if (_left < 0 || (_left -= length) >= 0) return;
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGKILL;
        const itimerspec soon{{}, {0, std::uniform_int_distribution<long>(1, LATEST_NANOSECONDS)(_dice)}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &soon, nullptr) != 0)
            throw std::runtime_error("cannot set a timer");
    }

    std::mt19937 _dice;
    int _left = std::uniform_int_distribution(0, LONGEST)(_dice);
    Scope _scope;
};

void expectNothingLost(Player& player, const Ledger& ledger) {
    player.enterLobby();
    if (PopMsg::getInstance().shown()) throw std::runtime_error("the game came back with a message");
    const Progress found = shownProgress();
    for (int i = 0; i < MEASURE_NUM; ++i)
        if (found[i] < ledger[i])
            throw std::runtime_error(fmt::format("measure {} fell from {} to {}", i, ledger[i].load(), found[i]));
}

/// Draws, sells the draw before, wins a stage and comes home, over and over.
[[noreturn]] void playOn(Player& player, Ledger& ledger) {
    const auto note = [&](const Progress& safe) { std::ranges::copy(safe, ledger.begin()); };
    ConnectMgr& connection = ConnectMgr::getInstance();
    Scope scope;
    scope.everyFrame([&] {
        if (const auto checkpoint = SaveMgr::getInstance().loadBattleLocal()) note(progressOf(*checkpoint));
    });
    for (;;) {
        for (int i = 0; i < PURCHASES_PER_VISIT; ++i) {
            connection.buyEqp(BOUGHT);
            player.waitForAnswer();
            note(shownProgress());
            player.game().getScreen<InGame>().gotoMainMenu();
            const EqpList& owned = EqpMgr::getInstance().getAll(BOUGHT.inventory);
            if (owned.size() > 1) connection.sellEqp(**std::ranges::min_element(owned, {}, &EqpData::idx), 0);
            player.waitForAnswer();
            note(shownProgress());
        }
        winStage(player.enterBattle()).game().getScreen<InBattle>().gotoGame();
        player.waitForScreen(Screen::Game).waitForAnswer();
    }
}

/// Runs a game in a process of its own, and returns its wait status.
int inChild(const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            run();
            _exit(0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

TEST(Kill, TheGameComesBackWithEveryAnsweredPurchaseAndTheLastCheckpoint) {
    const char* wanted = std::getenv("BRONTAK_KILLS");
    const int kills = wanted ? std::stoi(wanted) : USUAL_KILLS;
    void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Ledger& ledger = *std::construct_at(static_cast<Ledger*>(shared));

    const TempDir folder;
    test::Setup setup{.dataDir = folder.path(), .gold = 5'000'000, .account = [](service::Account& account) {
                          makeVeteran(account);
                          account.reviewed = 1;
                      }};
    ASSERT_EQ(inChild([&] { Player::withAccount(setup); }), 0);
    for (int kill = 1; kill <= kills; ++kill) {
        setup.seed = kill;
        const int status = inChild([&] {
            Player player = Player::atLaunch(setup);
            const Fuse fuse(kill);
            expectNothingLost(player, ledger);
            playOn(player, ledger);
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "run " << kill << " ended with " << status;
    }
    const auto comeBack = [&] {
        Player player = Player::atLaunch(setup);
        expectNothingLost(player, ledger);
    };
    EXPECT_EQ(inChild(comeBack), 0);
    EXPECT_TRUE(ledger[NewestItem] > 0 && ledger[Kills] > 0) << "no run got as far as buying and fighting";
    munmap(shared, sizeof(Ledger));
}

}  // namespace
}  // namespace test
