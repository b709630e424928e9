// libFuzzer's entry points, for the target that BRONTAK_FUZZ_TARGET names.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include <nlohmann/json.hpp>

#include "Targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using nlohmann::json;

constexpr const char* ODD_VALUES = R"([null, true, "", "x", "-1", [], [[]], {}, 0, 1, 2, 3, -1, 0.5, 49, 99, 100, 65536,
    2147483647, 2147483646, -2147483648, 4294967296, 18446744073709551615, 1e308])";

fuzz::Feed& feed() {
    // Never destroyed: libFuzzer leaves through exit(), in no order that a running game could rely on.
    static auto* const started = [] {
        const char* name = std::getenv("BRONTAK_FUZZ_TARGET");
        for (const fuzz::Target& target : fuzz::TARGETS)
            if (name && std::string_view(name) == target.name) return new fuzz::Feed(target.start());
        throw std::invalid_argument("BRONTAK_FUZZ_TARGET names no target");
    }();
    return *started;
}

void listValues(json& parent, std::vector<json*>& values) {
    if (!parent.is_structured()) return;
    for (json& value : parent) {
        values.push_back(&value);
        listValues(value, values);
    }
}

/// Swaps one value for an odd one or for another of the same document.
void swapValue(json& document, std::minstd_rand& dice) {
    static const json ODD = json::parse(ODD_VALUES);
    std::vector<json*> values;
    listValues(document, values);
    if (values.empty()) return;
    const json replacement = dice() % 5 == 0 ? *values[dice() % values.size()] : ODD[dice() % ODD.size()];
    *values[dice() % values.size()] = replacement;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    feed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    feed()({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Changing bytes seldom leaves JSON whole, so most changes to a document are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand dice(seed);
    json document = json::parse(data, data + size, nullptr, false);
    if (!document.is_structured() || dice() % 4 == 0) return LLVMFuzzerMutate(data, size, room);
    swapValue(document, dice);
    const std::string text = document.dump().substr(0, room);
    std::ranges::copy(text, data);
    return text.size();
}
