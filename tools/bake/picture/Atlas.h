#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/picture/Texture.h"

namespace bake {

/// Packs drawings into "name.png", and into "name_2.png" and so on when that is full. A large drawing gets a texture
/// to itself, so that it is in memory only while a layout shows it.
class Atlas {
public:
    /// Where a drawing lies, in pixels.
    struct Place {
        const Texture* texture = nullptr;
        int x = 0;
        int y = 0;
    };

    /// `stem` is the asset path without ".png".
    explicit Atlas(std::string stem) : stem_(std::move(stem)) {}

    /// Equal drawings share a place.
    void add(const std::shared_ptr<const Drawing>& drawing);
    /// Call once, after every add. With `keepEmpty` the first page is made even when nothing lies on it.
    void pack(bool keepEmpty);

    Place placeOf(const Drawing& drawing) const { return places_.at(digests_.at(&drawing)); }
    const std::vector<Texture>& textures() const { return textures_; }

private:
    using Drawings = std::vector<std::shared_ptr<const Drawing>>;

    /// Takes what fits out of `waiting`.
    static Texture fillPage(Drawings& waiting);

    std::string stem_;
    std::map<const Drawing*, std::string> digests_;
    std::map<std::string, std::shared_ptr<const Drawing>> byDigest_;
    std::map<std::string, Place> places_;
    std::vector<Texture> textures_;
};

}  // namespace bake
