#pragma once

#include <string>

/// Ids and secrets from the system's secure random source, and the hashes that are stored in their place.
namespace service::secrets {

/// Nine digits.
std::string newUserId();
/// Twelve digits and capitals, none of which is easily taken for another.
std::string newPassword();
/// Too long to guess, and fit for an address.
std::string newToken();

/// A fast hash is enough for a token, and lets it be looked up.
std::string hashToken(const std::string& token);
/// Salted and slow.
std::string hashPassword(const std::string& password);
bool isPasswordOf(const std::string& hash, const std::string& password);

}  // namespace service::secrets
