/*
 * Draws random ids, passwords and tokens from fixed alphabets with libsodium, and makes the hashes
 * by which they are later recognised. Each function that needs the library prepares it first, so
 * callers need no set-up and may call in any order.
 */
#include "service/Secrets.h"

#include <stdexcept>

#include <sodium.h>

namespace service::secrets {
namespace {

constexpr std::size_t UserIdLength = 9;
constexpr std::size_t PasswordLength = 12;
constexpr std::size_t TokenLength = 48;

void prepareLibrary() {
    // A repeated call gives 1, which is no failure; only a negative result is.
    if (sodium_init() < 0) {
        throw std::runtime_error("There is no secure random source");
    }
}

std::string draw(std::size_t length, std::string_view alphabet) {
    prepareLibrary();
    std::string text(length, ' ');
    for (char& letter : text) {
        // Drawn evenly over the alphabet, without the bias that a remainder would bring.
        letter = alphabet[randombytes_uniform(alphabet.size())];
    }
    return text;
}

}  // namespace

std::string newUserId() {
    return draw(UserIdLength, "0123456789");
}

std::string newPassword() {
    // 32 symbols give 5 bits each, so 12 of them make 60 bits.
    return draw(PasswordLength, "23456789ABCDEFGHJKLMNPQRSTUVWXYZ");
}

std::string newToken() {
    return draw(TokenLength, "0123456789abcdef");
}

std::string hashToken(const std::string& token) {
    prepareLibrary();
    unsigned char hash[crypto_generichash_BYTES];
    // No key and no salt: the same token must give the same bytes each time. They are raw and may
    // contain zeros.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    return {std::begin(hash), std::end(hash)};
}

std::string hashPassword(const std::string& password) {
    prepareLibrary();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password");
    }
    return hash;
}

bool isPasswordOf(const std::string& hash, const std::string& password) {
    prepareLibrary();
    // The salt and the cost are read back from the hash text itself.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace service::secrets
