/*
 * Turns a received reward link into inventory items. Links arrive through the listener callback,
 * are handed to the main thread, and are there checked for shape, then for an id that is still
 * unclaimed, and last against the digests in the game data. Only a link that passes all of these
 * adds the item and marks the id as claimed. The manager listens to the link service from its
 * construction to its destruction.
 */
#include "rules/promotion/HoplaLinkManager.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "foundation/Hash.h"
#include "foundation/data/GameDataManager.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "rules/inventory/Inventory.h"

namespace {

// A link is LinkStartFormat, the id's digits, CheckMarker and the check value.
constexpr const char* LinkStartFormat = "https://{}/velta/app/hopla?wid=";
constexpr std::string_view CheckMarker = "&wp=";
constexpr std::size_t CheckLength = 32;

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view CheckCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

bool consistsOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

}  // namespace

HoplaLinkManager::HoplaLinkManager() {
    platform::links().setListener(this);
}

HoplaLinkManager::~HoplaLinkManager() {
    platform::links().removeListener(this);
}

void HoplaLinkManager::Fetch() {
    platform::links().fetch();
}

void HoplaLinkManager::OnDynamicLinkReceived(const platform::Link& link) {
    // The task holds a copy of the link and only a weak pointer, so it neither keeps the manager
    // alive nor acts once it is gone.
    engine::Director::getInstance().getScheduler().runOnMainThread([lifetime = std::weak_ptr(lifetime_), link] {
        if (!lifetime.expired() && link.matchStrength == platform::Link::MatchStrength::Perfect) {
            processLink(link.url);
        }
    });
}

void HoplaLinkManager::processLink(std::string_view url) {
    const std::string start = fmt::format(LinkStartFormat, platform::settings().rewardLinkHost);
    if (!url.starts_with(start)) {
        return;
    }
    // The rest is split at the marker: 42&wp=abc gives the id 42 and the check abc, which is then
    // refused because it is not 32 characters long.
    url.remove_prefix(start.size());
    const std::size_t marker = url.find(CheckMarker);
    if (marker == std::string_view::npos) {
        return;
    }
    const std::string_view idText = url.substr(0, marker);
    const std::string_view check = url.substr(marker + CheckMarker.size());
    if (consistsOf(idText, Digits) && check.size() == CheckLength && consistsOf(check, CheckCharacters)) {
        tryToGetReward(idText, std::string(check));
    }
}

void HoplaLinkManager::tryToGetReward(std::string_view idText, std::string check) {
    Inventory& inventory = Inventory::getInstance();
    int id = 0;
    // Passing the digit test is not enough: an empty text or a number too large for int fails
    // here.
    if (std::from_chars(idText.data(), idText.data() + idText.size(), id).ec != std::errc{} ||
        inventory.getHoplaLinkState().isClaimed(id)) {
        return;
    }
    // The first digest is taken before the text is reversed in place and the second after it, so
    // the order of these steps matters.
    const std::uint32_t digest = rktlib::fnv1Hash(check);
    std::ranges::reverse(check);
    if (const auto* entry = getHoplaLinkEntry(id, digest, rktlib::fnv1Hash(check))) {
        inventory.addItem(entry->item_id(), entry->quantity(), true);
        inventory.getHoplaLinkState().claim(id);
    }
}

const GameData::HoplaLink::HoplaLinkEntry* HoplaLinkManager::getHoplaLinkEntry(int id, std::uint32_t digest,
                                                                               std::uint32_t reversedDigest) {
    const auto* entry = GameDataManager::getInstance().findHoplaLink(id);
    const bool matches =
        entry != nullptr && entry->first_digest() == digest && entry->second_digest() == reversedDigest;
    return matches ? entry : nullptr;
}
