#pragma once

#include <optional>
#include <string>

namespace game {

/// One notice from the web service.
struct NoticeData {
    std::string type;  ///< The lobby shows those of kind "notice_new".
    int sdate = 0;
    int edate = 0;
    std::string desc_k;               ///< Korean.
    std::string desc_e;               ///< Every other language.
    std::optional<std::string> data;  ///< With it, the notice's box gets OK and Cancel.
    double ver_min = 0;               ///< The app versions that it applies to, both ends included.
    double ver_max = 0;
};

}  // namespace game
