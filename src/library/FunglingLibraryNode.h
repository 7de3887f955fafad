#pragma once

#include <cstdint>

#include "engine/scene/Node.h"
#include "foundation/CreateFunc.h"

/// A kind's picture as the encyclopedia shows it, 256 points square about this node's origin. Until the kind has been
/// harvested it is a silhouette with a question mark; it does not follow later harvests.
class FunglingLibraryNode : public engine::Node, public rktlib::create_func<FunglingLibraryNode> {
public:
    /// `usePlantTexture` takes a cell of the sheet that the log shows, half as large.
    bool init(std::uint32_t woodId, std::uint32_t funglingId, bool usePlantTexture = false,
              bool forceSilhouette = false);

    std::uint32_t getFunglingId() const { return funglingId_; }
    bool isSilhouette() const { return silhouette_; }

private:
    std::uint32_t funglingId_ = 0;
    bool silhouette_ = false;
};
