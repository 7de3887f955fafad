// Reward links as anyone could send them to the device: only a link to a table's entry, with its check value, brings
// its items, and only once.

#include <cstdlib>

#include <fmt/format.h>

#include "FuzzInput.h"
#include "foundation/Hash.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/recording/RecordingServices.h"
#include "rules/inventory/Inventory.h"
#include "rules/promotion/HoplaLinkManager.h"
#include "support/Stage.h"
#include "support/TestGame.h"

namespace {

const std::string Check = "0123456789abcdefghijklmnopqrstuv";
const std::string Start = "https://gift.example/velta/app/hopla?wid=";
const std::string End = "&wp=" + Check;
const std::string GoodLink = Start + "12" + End;
constexpr std::uint32_t ItemId = 1;
constexpr std::uint32_t Quantity = 3;

struct World {
    World() {
        platform::settings().rewardLinkHost = "gift.example";
        game.set("gd/hl.bin",
                 fmt::format("{{entries: [{{id: 12, first_digest: {}, second_digest: {}, item_id: {}, "
                             "quantity: {}}}]}}",
                             rktlib::fnv1Hash(Check), rktlib::fnv1Hash(std::string(Check.rbegin(), Check.rend())),
                             ItemId, Quantity));
    }

    TestGame game;
    platform::RecordingServices device;
    Stage stage;
};

std::uint32_t quantity() {
    return Inventory::getInstance().getItemState(GameEnums::ItemType::Item, ItemId).getQuantity();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    Inventory::getInstance().initialize();
    HoplaLinkManager manager;
    for (FuzzInput input(data, size); !input.empty();) {
        const std::uint32_t before = quantity();
        const std::string url = input.next();
        platform::links().deliver({url});
        world.stage.frames();
        // The id may be written with leading zeros; anything else that brings the items is a forgery that worked.
        const bool grants = before == 0 && quantity() == Quantity;
        if ((grants && !(url.starts_with(Start) && url.ends_with(End))) || (!grants && quantity() != before) ||
            (url == GoodLink && quantity() != Quantity)) {
            std::abort();
        }
    }
    return 0;
}
