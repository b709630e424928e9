#pragma once

#include <string>
#include <vector>

namespace bench {

/// A purchase that went through: the count of meat it left, and when its answer came.
struct Purchase {
    int meat;
    double answeredAt;
};

/// One client that buys a piece of meat at a time, each request on a new connection, as fast as it is answered.
/// Returns the purchases that went through, in order.
std::vector<Purchase> buyMeat(const std::string& url, const std::string& custno, int purchases);

}  // namespace bench
