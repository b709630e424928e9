#pragma once

#include <optional>

#include "rules/Enums.h"

namespace rules {

/// The three currencies, in the order of the price icon's frames and of the three draw tiers.
enum class Currency { Gold, Energy, Jewel };
inline constexpr auto CURRENCIES = allOf<Currency, 3>();

/// An amount of one currency.
struct Price {
    Currency currency = Currency::Gold;
    int amount = 0;
    bool operator==(const Price&) const = default;
};

/// The letter of a currency on the wire: 'g', 'e' or 'j'.
constexpr char letterOf(Currency currency) {
    return "gej"[indexOf(currency)];
}

constexpr std::optional<Currency> parseCurrency(char letter) {
    for (Currency currency : CURRENCIES)
        if (letterOf(currency) == letter) return currency;
    return std::nullopt;
}

/// Reads an entry of an upgrade price table: gold when positive, jewels when negative.
constexpr Price priceBySign(int signedPrice) {
    return signedPrice < 0 ? Price{Currency::Jewel, -signedPrice} : Price{Currency::Gold, signedPrice};
}

}  // namespace rules
