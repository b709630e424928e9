/*
 * Translates draws, coupons and storages to their text keys, and reads draws and storages back by
 * searching for the key that matches exactly.
 */
#include "rules/Shop.h"

namespace rules {

// Tries all twelve draws and compares their generated codes, so parsing cannot drift from code().
std::optional<Draw> Draw::parse(std::string_view code) {
    for (const Coupon& tier : COUPONS) {
        for (bool five : {false, true}) {
            const Draw draw{tier.inventory, tier.currency, five};
            if (draw.code() == code) return draw;
        }
    }
    return std::nullopt;
}

std::string Draw::code() const {
    return std::string(keyOf(inventory)) + '_' + letterOf(currency) + (five ? "5" : "");
}

std::string Coupon::key() const {
    return std::string("free_") + letterOf(currency) + keyOf(inventory).front();
}

std::optional<Storage> parseStorage(std::string_view key) {
    for (Storage storage : STORAGES)
        if (ruleOf(storage).key == key) return storage;
    return std::nullopt;
}

}  // namespace rules
