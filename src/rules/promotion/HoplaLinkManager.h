#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/LinkService.h"

namespace GameData::HoplaLink {
struct HoplaLinkEntry;
}

/// While it lives, turns reward links into items, once for each link id. A link that is refused changes nothing and
/// shows nothing.
class HoplaLinkManager final : public platform::LinkService::Listener {
public:
    HoplaLinkManager();
    ~HoplaLinkManager() override;
    HoplaLinkManager(const HoplaLinkManager&) = delete;
    HoplaLinkManager& operator=(const HoplaLinkManager&) = delete;

    /// Asks the link service for a link that is waiting.
    void Fetch();
    /// Safe on any thread. The link is looked at in the next frame, if the manager is still there.
    void OnDynamicLinkReceived(const platform::Link& link) override;

private:
    static void processLink(std::string_view url);
    static void tryToGetReward(std::string_view idText, std::string check);
    static const GameData::HoplaLink::HoplaLinkEntry* getHoplaLinkEntry(int id, std::uint32_t digest,
                                                                        std::uint32_t reversedDigest);

    const std::shared_ptr<void> lifetime_ = std::make_shared<char>();  ///< posted work watches it
};
