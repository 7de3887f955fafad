#pragma once

#include <future>
#include <memory>
#include <string>

namespace httplib {
class SSLServer;
}

namespace service {

class Service;

/// Serves a Service over HTTPS, on threads of its own, for as long as it lives.
class TlsServer {
public:
    struct Options {
        std::string host;
        int port = 0;  ///< 0 takes any free one
        std::string certificateFile;
        std::string keyFile;
    };

    /// Throws std::runtime_error when the certificate or the address cannot be used.
    TlsServer(Service& service, const Options& options);
    /// Lets the requests in progress finish.
    ~TlsServer();

    int port() const { return port_; }

private:
    void listenAt(const Options& options);

    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;
    std::future<void> serving_;
};

}  // namespace service
