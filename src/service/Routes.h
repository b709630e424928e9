#pragma once

namespace httplib {
class Server;
}

namespace service {

class Actions;
struct Config;

/// Maps the service's HTTP paths onto `actions`. Throws when the picture folder does not exist.
void addRoutes(httplib::Server& server, Actions& actions, const Config& config);

}  // namespace service
