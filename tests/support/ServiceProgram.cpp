/*
 * Starts the service through a shell pipe, learns its process number and then its port from the
 * first two lines that come back, and from then on watches it through /proc. Signals and /proc
 * lookups go by `_pid`, so both lines must be read, in that order, before anything else. `stop`
 * gives the pipe up to pclose and leaves `_output` empty, which is how the destructor knows that
 * nothing remains to be ended.
 */
#include "ServiceProgram.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <regex>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

constexpr uid_t NOBODY = 65534;
constexpr std::size_t LINE_BYTES = 256;
constexpr double KB = 1024;

bool asRoot() {
    return geteuid() == 0;
}

// Blocks until a line is complete or LINE_BYTES - 1 characters have come. An end of output before
// the first character throws.
std::string readLine(FILE* output) {
    std::array<char, LINE_BYTES> line{};
    if (!std::fgets(line.data(), line.size(), output)) throw std::runtime_error("brontak-service did not start");
    return line.data();
}

}  // namespace

std::string asUnprivileged() {
    return asRoot() ? fmt::format("setpriv --reuid={0} --regid={0} --clear-groups", NOBODY) : std::string();
}

ServiceProgram::ServiceProgram(const std::string& flags, const std::string& shellFirst) : _output(nullptr, pclose) {
    // The link leads to the running test program, so the service is found beside it whatever the
    // working directory is.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("brontak-service");
    const std::string account = asUnprivileged();
    // The shell's own number is the program's once it has been replaced by it.
    const std::string command =
        fmt::format("{}\necho $$; exec {} '{}' --listen 127.0.0.1:0 {}", shellFirst, account, program.string(), flags);
    _output.reset(popen(command.c_str(), "r"));
    if (!_output) throw std::runtime_error("cannot start brontak-service");
    _pid = std::stoi(readLine(_output.get()));
    std::smatch port;
    const std::string listening = readLine(_output.get());
    // Port 0 lets the system choose, so only this line tells the real one: an ending of ":40123"
    // gives 40123. Any other line becomes the exception's text.
    if (!std::regex_search(listening, port, std::regex(R"(:(\d+)\s*$)"))) throw std::runtime_error(listening);
    _port = std::stoi(port[1]);
}

ServiceProgram::~ServiceProgram() {
    if (!_output) return;
    EXPECT_EQ(stop(), 0) << "brontak-service ended badly; what it printed tells why";
}

double ServiceProgram::memoryPeak() const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    // After the label come blanks, a number and "kB". stod skips the blanks and stops at the unit,
    // so 5120 kB gives 5242880 bytes.
    constexpr std::string_view PEAK = "VmHWM:";
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(PEAK)) return std::stod(line.substr(PEAK.size())) * KB;
    throw std::runtime_error("cannot read the memory of brontak-service");
}

void ServiceProgram::signal(int signal) const {
    kill(_pid, signal);
}

std::size_t ServiceProgram::openFileLimit() const {
    std::ifstream limits(fmt::format("/proc/{}/limits", _pid));
    // The soft limit is the first number after the label and the hard one follows, so stoul stops
    // in time.
    constexpr std::string_view OPEN_FILES = "Max open files";
    for (std::string line; std::getline(limits, line);)
        if (line.starts_with(OPEN_FILES)) return std::stoul(line.substr(OPEN_FILES.size()));
    throw std::runtime_error("cannot read the limits of brontak-service");
}

std::size_t ServiceProgram::openFiles(const std::filesystem::path& of) const {
    // The links under fd name resolved paths, so `of` must be resolved too, or a path through a
    // symlink would match nothing.
    const std::filesystem::path file = of.empty() ? of : std::filesystem::canonical(of);
    const std::filesystem::directory_iterator open(fmt::format("/proc/{}/fd", _pid));
    return static_cast<std::size_t>(std::ranges::count_if(open, [&](const auto& entry) {
        // A descriptor may close between the listing and this read. The error code turns that into
        // an empty path, which matches no file, instead of an exception.
        std::error_code closed;
        return file.empty() || std::filesystem::read_symlink(entry.path(), closed) == file;
    }));
}

int ServiceProgram::stop() {
    kill(_pid, SIGTERM);
    // pclose waits for the process and frees the stream, so the pointer must let go of it first,
    // or its deleter would close it again.
    const int status = pclose(_output.release());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServiceProgram::lendFolder(const std::filesystem::path& folder) {
    if (!asRoot()) return;
    // The iterator does not visit `folder` itself, hence the separate call below. lchown changes a
    // symlink rather than what it points to.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (lchown(entry.path().c_str(), NOBODY, NOBODY) != 0)
            throw std::runtime_error("cannot lend " + folder.string());
    }
    if (lchown(folder.c_str(), NOBODY, NOBODY) != 0) throw std::runtime_error("cannot lend " + folder.string());
}

}  // namespace test
