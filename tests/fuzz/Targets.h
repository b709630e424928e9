#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace fuzz {

/// Feeds one input to the code under test. Any exception is a finding.
using Feed = std::function<void(std::string_view)>;

/// A record, or a list of them, that the service takes as requests from a well-off account.
Feed serviceRequests();
/// The bytes of one request, written on one line with \r, \n, \\ and \xHH escapes, read as the service reads its
/// target, fields, multipart body, range and picture name.
Feed rawRequests();
/// A body that a game in the lobby takes as the answer to the request that its "flag" names.
Feed clientAnswers();
/// The content of every local file.
Feed localRecords();
/// A text that is parsed and laid out.
Feed textMarkup();

/// A place where outside bytes come in. Its kept inputs are the lines of cases/<name>.txt.
struct Target {
    const char* name;
    Feed (*start)();
};

inline constexpr Target TARGETS[] = {{"requests", serviceRequests},
                                     {"http", rawRequests},
                                     {"answers", clientAnswers},
                                     {"records", localRecords},
                                     {"markup", textMarkup}};

inline void require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

}  // namespace fuzz
