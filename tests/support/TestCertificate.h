/*
 * Has the openssl command-line tool write a certificate and its key into a temporary folder, which
 * is deleted along with this object.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "support/TemporaryDirectory.h"

/// A fresh self-signed certificate for 127.0.0.1, and its key.
class TestCertificate {
public:
    TestCertificate() {
        // `-nodes` leaves the key without a passphrase, so nothing prompts for one. The address is
        // in subjectAltName because that is where clients look for it.
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test"
            " -addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
            file(), keyFile());
        if (std::system(command.c_str()) != 0) {
            throw std::runtime_error("Cannot make a certificate");
        }
    }

    std::string file() const { return directory_.path() / "certificate.pem"; }
    std::string keyFile() const { return directory_.path() / "key.pem"; }

private:
    TemporaryDirectory directory_;
};
