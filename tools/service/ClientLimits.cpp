/*
 * Limits clients in two ways under one mutex: charge spaces out their tries over time, and
 * startHashing admits one hash at a time for each. Both go by clientOf, so addresses that it turns
 * into the same text share their tries and their hashing slot.
 */
#include "service/ClientLimits.h"

#include <algorithm>

#include <arpa/inet.h>

namespace service {
namespace {

constexpr std::size_t NetworkBytes = 8;

std::chrono::seconds roundedUp(std::chrono::microseconds wait) {
    return std::max(std::chrono::ceil<std::chrono::seconds>(wait), std::chrono::seconds(1));
}

}  // namespace

ClientLimits::Hashing::~Hashing() {
    if (limits_) {
        const std::scoped_lock lock(limits_->mutex_);
        limits_->hashing_.erase(client_);
    }
}

std::optional<std::chrono::seconds> ClientLimits::charge(const std::string& address, Cost cost) {
    const Allowance allowance = cost == Cost::NewUser ? allowances_.newUsers : allowances_.hashes;
    const TimePoint now = engine::Clock::now();
    const std::scoped_lock lock(mutex_);
    forgetRested(now);
    TimePoint& rested = rested_.try_emplace({clientOf(address), cost}, now).first->second;
    // Clamped, so that a clock that was set back leaves no client waiting longer than a full rest.
    rested = std::clamp(rested, now, TimePoint(now + allowance.atOnce * allowance.interval));
    // With 5 tries and 10 minutes, a new client's fifth try in one instant leaves 0 to spare and
    // passes; the sixth comes to -10 minutes and is told to wait 600 seconds.
    const auto spare = allowance.atOnce * allowance.interval - (rested + allowance.interval - now);
    if (spare < decltype(spare)::zero()) {
        return roundedUp(-spare);
    }
    rested += allowance.interval;
    return std::nullopt;
}

std::optional<ClientLimits::Hashing> ClientLimits::startHashing(const std::string& address) {
    std::string client = clientOf(address);
    const std::scoped_lock lock(mutex_);
    if (!hashing_.insert(client).second) {
        return std::nullopt;
    }
    // The temporary is destroyed under the lock, but moving it into the optional cleared its
    // limits_, so its destructor does not lock the mutex again.
    return Hashing(*this, std::move(client));
}

std::string ClientLimits::clientOf(const std::string& address) {
    in6_addr bytes{};
    // Mapped IPv4 addresses share their first eight bytes, so cutting them too would make them all
    // one client.
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) {
        return address;
    }
    std::fill(std::begin(bytes.s6_addr) + NetworkBytes, std::end(bytes.s6_addr), 0);
    char text[INET6_ADDRSTRLEN];
    return inet_ntop(AF_INET6, &bytes, text, sizeof text);
}

void ClientLimits::forgetRested(TimePoint now) {
    if (rested_.size() < nextCleaning_) {
        return;
    }
    // A time that has passed grants what a new entry would, so no client gains or loses tries.
    std::erase_if(rested_, [&](const auto& entry) { return entry.second <= now; });
    nextCleaning_ = std::max(FewestClientsToClean, 2 * rested_.size());
}

}  // namespace service
