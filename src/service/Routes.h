#pragma once

#include "service/HttpServer.h"

namespace service {

class Actions;
struct Config;

/// The service's HTTP paths mapped onto `actions`, with the limits that every request is held to. Throws when the
/// picture folder does not exist.
HttpHandlers routesFor(Actions& actions, const Config& config);

}  // namespace service
