#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "service/Dice.h"
#include "service/Service.h"

namespace service {

class Store;

/// Runs each request that touches the store as one transaction, and words its answer.
/// A storage failure leaves as an exception. Any thread may call.
class Actions {
public:
    Actions(Store& store, const Config& config, Clock clock, std::uint64_t seed);

    nlohmann::json act(const nlohmann::json& request);
    nlohmann::json signUp(const nlohmann::json& form);
    /// False for a game that is not advertised or an unknown kind of click.
    bool countClick(const std::string& game, const std::string& kind);

    /// The number of the device's account, which is made when there is none.
    std::string openAccount(const Device& device, const std::string& nick);
    void edit(const std::string& custno, const std::function<void(Account&, Dice&)>& change);

private:
    nlohmann::json lookUpDevice(const Device& device);

    Store& _store;
    const Config& _config;
    Clock _clock;
    Dice _dice;  ///< Rolled only inside a transaction, and those run one at a time.
};

}  // namespace service
