#pragma once

#include <nlohmann/json_fwd.hpp>

#include "service/Account.h"

// How an account is worded in answers.
namespace service {

/// Currencies, meat and coupons, under every name that some answer is read by.
nlohmann::json totalsOf(const Account& account);
nlohmann::json userInfoOf(const Account& account);
nlohmann::json questRecordOf(const Account& account);
nlohmann::json rowOf(const Item& item);
nlohmann::json rowsOf(const Account& account, rules::Inventory inventory);

}  // namespace service
