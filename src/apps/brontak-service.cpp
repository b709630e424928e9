#include <charconv>
#include <csignal>
#include <cstdio>
#include <exception>
#include <regex>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "apps/PathFlag.h"
#include "service/ConnectionCap.h"
#include "service/Service.h"

namespace {

constexpr int HIGHEST_PORT = 65535;

void readAddress(const std::string& address, service::Options& options) {
    // An IPv6 host goes in brackets, which keep its colons apart from the port's; any other host has none of them.
    const std::regex form(R"((?:\[([^\[\]]+)\]|([^\[\]:]+)):(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(address, match, form) || std::stoi(match[3]) > HIGHEST_PORT) {
        throw std::runtime_error("--listen takes HOST:PORT, or [HOST]:PORT for IPv6, not " + address);
    }
    options.host = match[1].matched ? match[1] : match[2];
    options.port = std::stoi(match[3]);
}

/// Nothing for a whole number above 0, else what is wrong with it. 0 would take no connection at all.
std::string wrongCount(const std::string& value) {
    std::size_t count = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, count);
    const bool counts = error == std::errc() && stop == end && count > 0;
    return counts ? "" : fmt::format("takes a whole number above 0, not '{}'", value);
}

const CLI::Validator A_COUNT{wrongCount, ""};

/// A cap that the open-file limit cannot hold would leave connections without a descriptor for their picture, and
/// the service without one for the next client.
std::size_t fittingCap(std::size_t cap) {
    const std::size_t limit = service::raiseOpenFileLimit();
    const std::size_t most = service::connectionsWithin(limit);
    if (cap > most) {
        throw std::runtime_error(fmt::format(
            "--max-connections takes at most {} under the open-file limit of {}, not {}", most, limit, cap));
    }
    return cap;
}

void serveUntilSignalled(service::Options options) {
    // Blocked before the service's threads start, so that they inherit the mask and only sigwait sees these.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const service::Service running(std::move(options));
    fmt::print("Listening on {}\n", running.url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    // Leaving closes the service, which first answers the requests that it has begun.
}

}  // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:8152";
    std::string database;
    std::string configFile;
    std::size_t maxConnections = 0;
    std::size_t maxPerAddress = 0;

    CLI::App app("The Brontak web service.", "brontak-service");
    app.add_option("--listen", address, "Address to listen on, an IPv6 host in brackets; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", database, "Account database, made when missing")
        ->type_name("FILE")
        ->required()
        ->check(NAMES_A_PATH);
    app.add_option("--config", configFile, "Publisher's settings, as JSON")->type_name("FILE")->check(NAMES_A_PATH);
    const CLI::Option* cap =
        app.add_option("--max-connections", maxConnections,
                       "Connections held at once; by default as many as the open-file limit holds, up to a ceiling")
            ->type_name("N")
            ->check(A_COUNT);
    const CLI::Option* share =
        app.add_option(
               "--max-connections-per-address", maxPerAddress,
               "Of those, how many one address or IPv6 /64 may hold; by default a quarter of the cap, at most 225")
            ->type_name("N")
            ->check(A_COUNT);

    try {
        parseFlags(app, argc, argv);
        service::Options options{.database = database};
        readAddress(address, options);
        if (cap->count() > 0) options.maxConnections = fittingCap(maxConnections);
        if (share->count() > 0) options.maxConnectionsPerAddress = maxPerAddress;
        if (!configFile.empty()) options.config = service::loadConfig(configFile);
        serveUntilSignalled(std::move(options));
        return 0;
    } catch (const CLI::Success& helpRequest) {
        return app.exit(helpRequest);
    } catch (const std::exception& error) {
        fmt::print(stderr, "brontak-service: {}\n", error.what());
        return 1;
    }
}
