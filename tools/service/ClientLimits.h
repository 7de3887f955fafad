#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/base/Clock.h"

namespace service {

/// How often each client, known by its address, may ask for what costs the service dear, so that one greedy client
/// cannot fill the store or keep the processor hashing for everyone. It touches no store. Safe on any thread.
class ClientLimits {
public:
    enum class Cost { NewUser, Hash };

    /// A client may ask `atOnce` times in a row, and earns one more try each `interval`.
    struct Allowance {
        int atOnce;
        std::chrono::seconds interval;
    };
    struct Allowances {
        Allowance newUsers{5, std::chrono::minutes(10)};
        Allowance hashes{10, std::chrono::minutes(1)};
    };

    /// What a refused client is told to wait; a hash of its own is over well within it.
    static constexpr std::chrono::seconds BusyWait{1};

    /// While it lives, its client has a hash in progress.
    class Hashing {
    public:
        Hashing(ClientLimits& limits, std::string client) : limits_(&limits), client_(std::move(client)) {}
        Hashing(Hashing&& other) noexcept
            : limits_(std::exchange(other.limits_, nullptr)), client_(std::move(other.client_)) {}
        Hashing& operator=(Hashing&&) = delete;
        ~Hashing();

    private:
        ClientLimits* limits_;
        std::string client_;
    };

    explicit ClientLimits(Allowances allowances) : allowances_(allowances) {}

    /// Nothing when the client may go ahead, which uses up one of its tries; else how long it is to wait.
    std::optional<std::chrono::seconds> charge(const std::string& address, Cost cost);
    /// A client's hashes run one at a time: nothing while it has one in progress.
    std::optional<Hashing> startHashing(const std::string& address);

private:
    using TimePoint = engine::Clock::TimePoint;

    static constexpr std::size_t FewestClientsToClean = 1024;

    /// The addresses of one network of IPv6 count as one client, since a client may hold them all.
    static std::string clientOf(const std::string& address);
    void forgetRested(TimePoint now);

    const Allowances allowances_;
    std::mutex mutex_;
    /// For each client and cost, when all of its tries are back: one interval later for every try used.
    std::map<std::pair<std::string, Cost>, TimePoint> rested_;
    std::size_t nextCleaning_ = FewestClientsToClean;
    std::set<std::string> hashing_;
};

}  // namespace service
