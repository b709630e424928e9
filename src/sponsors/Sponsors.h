#pragma once

#include <string_view>

namespace sponsors {

/// Fills `engine::Platform` with stand-ins for every outside service. They show plainly marked sponsor space, in the
/// language of `locale`, and send nothing anywhere.
void install(std::string_view locale);

}  // namespace sponsors
