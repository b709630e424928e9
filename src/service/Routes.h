#pragma once

#include "service/HttpServer.h"

namespace service {

class Actions;
struct Config;

/// Throws std::runtime_error when the settings name a picture folder that does not exist.
void requirePictureFolder(const Config& config);

/// The service's HTTP paths mapped onto `actions`, with the limits that every request is held to.
HttpHandlers routesFor(Actions& actions, const Config& config);

}  // namespace service
