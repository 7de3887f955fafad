#pragma once

#include <string>
#include <vector>

namespace platform {

/// An address with which the game was opened.
struct Link {
    /// How sure the device is that the link was meant for this installation.
    enum class MatchStrength { None, Weak, Strong, Perfect };

    std::string url;
    MatchStrength matchStrength = MatchStrength::Perfect;
};

/// Keeps the links that reach the game until somebody listens. Main thread only.
class LinkService {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnDynamicLinkReceived(const Link& link) = 0;
    };

    /// The new listener at once hears the links that were waiting. Null takes the listener away.
    void setListener(Listener* listener);
    /// Takes the listener away only if it is this one: an outgoing scene may outlive the start of its successor.
    void removeListener(const Listener* listener);
    /// Hands the waiting links to the listener, if there is one.
    void fetch();
    /// Called by the device when a link arrives.
    void deliver(Link link);

private:
    Listener* listener_ = nullptr;
    std::vector<Link> waiting_;
};

}  // namespace platform
