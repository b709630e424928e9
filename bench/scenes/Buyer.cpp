/*
 * Posts the same purchase form to the service in a loop, one request at a time, and stamps each
 * accepted answer with the monotonic clock.
 */
#include "Buyer.h"

#include <httplib.h>

#include "Gauges.h"
#include "game/net/Answer.h"
#include "game/net/Request.h"

namespace bench {
namespace {

constexpr const char* ACTION_PATH = "/android/rauk/action_v1.100.php";

}  // namespace

std::vector<Purchase> buyMeat(const std::string& url, const std::string& custno, int purchases) {
    const auto request = game::Request::action("buy_item", custno, {{"buy_type", "item0"}, {"buy_cnt", 1}});
    const httplib::Params form{{"myObject", request.record.dump()}};
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    std::vector<Purchase> made;
    for (int i = 0; i < purchases; ++i) {
        const auto response = client.Post(ACTION_PATH, form);
        const auto answer = response ? game::Answer::parse(response->body) : std::nullopt;
        // A lost reply, an unreadable one or a refusal adds nothing and does not stop the loop, so
        // callers compare the size of the result with `purchases`.
        if (answer && answer->code() == "TRUE") made.push_back({answer->integer("cnt"), wallTime()});
    }
    return made;
}

}  // namespace bench
