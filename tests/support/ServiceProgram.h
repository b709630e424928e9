#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace test {

/// What to put before a command so that, when this process is root, it runs as the account "nobody", which file
/// permissions bind as they bind an operator's account. Nothing otherwise.
std::string asUnprivileged();

/// The real brontak-service, from the folder of the running program, on a free port of loopback. When this process is
/// root it runs as the account "nobody", so that the files' permissions bind it as they bind an operator's account.
class ServiceProgram {
public:
    /// `flags` are all but --listen. `shellFirst` runs in the shell that starts it, as "ulimit -n 256" would. Throws
    /// when it does not start listening.
    explicit ServiceProgram(const std::string& flags, const std::string& shellFirst = "");
    ServiceProgram(const ServiceProgram&) = delete;
    ServiceProgram& operator=(const ServiceProgram&) = delete;
    /// Stops it unless `stop` has, and fails the running test unless it then exits with 0. So a crash, or a report of
    /// ThreadSanitizer's, which ends it with 66, fails the test as it would in the test's own process.
    ~ServiceProgram();

    int port() const { return _port; }
    /// Its resident memory at its highest since it started, in bytes.
    double memoryPeak() const;
    /// Its soft limit on open files, and how many it has open now: of any kind, or the file `of` alone.
    std::size_t openFileLimit() const;
    std::size_t openFiles(const std::filesystem::path& of = {}) const;
    /// Stops it as an operator does, with SIGTERM, and returns its exit status once it has ended: -1 when a signal
    /// ended it.
    int stop();
    /// Sends it `signal`, as the system does to a program at fault or out of memory.
    void signal(int signal) const;

    /// Lets the program's account use the folder and all that it holds.
    static void lendFolder(const std::filesystem::path& folder);

private:
    std::unique_ptr<FILE, int (*)(FILE*)> _output;
    int _pid = 0;
    int _port = 0;
};

}  // namespace test
