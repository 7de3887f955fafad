// The game's server: backups, the info files and the pages, over TLS. See docs/service.md.

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "service/Service.h"
#include "service/tls/TlsServer.h"

using namespace service;

namespace {

struct Options {
    std::string address;
    std::string storeDirectory;
    std::string pagesDirectory = Pages::bakedDirectory();
    Service::Options service;
    TlsServer::Options server;
};

// Splits at the last colon, so an IPv6 host keeps its own: "[::1]:8443" has that colon at index 5
// and gives the host "::1" and port 8443.
void splitAddress(const std::string& address, TlsServer::Options& server) {
    const auto colon = address.rfind(':');
    std::uint16_t port = 0;
    // Refusing a colon at index 0 also guards the lines below, which read the first character and
    // the one before the colon. The 16-bit target makes a port such as 70000 fail.
    if (colon == address.npos || colon == 0 || !CLI::detail::lexical_cast(address.substr(colon + 1), port)) {
        throw std::runtime_error(fmt::format("'{}' is not an address like 127.0.0.1:8443", address));
    }
    const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
    server.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    server.port = port;
}

/// Threads made from now on inherit the block, so these signals reach only sigwait().
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(Options options) {
    splitAddress(options.address, options.server);
    // This has to come before the service and the server, since a thread started earlier would
    // keep the signals unblocked, and one delivered there would end the process without running
    // destructors.
    const sigset_t stopSignals = blockStopSignals();
    Service service(options.storeDirectory, options.pagesDirectory, options.service);
    service.openStore();
    // Declared after the service it refers to, so it is destroyed first and its last requests
    // still find the service alive.
    const TlsServer server(service, options.server);
    // The port comes from the server because the one in the address may be 0.
    fmt::print("Listening at https://{}:{}/\n", options.address.substr(0, options.address.rfind(':')), server.port());
    // Into a pipe or file stdout is buffered, and the line would otherwise stay there while
    // sigwait() blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine("Serves the backups, info files and pages of Funglings.", "funglings-service");
    commandLine.add_option("--listen", options.address, "Port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->required();
    commandLine.add_option("--store", options.storeDirectory, "Keep the backups here")->type_name("DIR")->required();
    commandLine.add_option("--cert", options.server.certificateFile, "The certificate chain, as PEM")
        ->type_name("FILE")
        ->required();
    commandLine.add_option("--key", options.server.keyFile, "Its private key, as PEM")->type_name("FILE")->required();
    commandLine.add_option("--pages", options.pagesDirectory, "Serve these pages, not the baked ones")
        ->type_name("DIR");
    BackupStore::Quota& quota = options.service.quota;
    commandLine.add_option("--max-users", quota.users, "Refuse new users beyond this many")->capture_default_str();
    // With false, kb counts as 1024 bytes like kib, so "10MB" becomes 10485760.
    commandLine.add_option("--max-bytes", quota.bytes, "Refuse backups beyond this size, all together")
        ->transform(CLI::AsSizeValue(false))
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "funglings-service: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
