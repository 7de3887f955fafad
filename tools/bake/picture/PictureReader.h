#pragma once

#include <map>
#include <memory>
#include <string>

#include "bake/picture/ArtReader.h"

namespace bake {

/// Turns the description of a picture (art, inline SVG, lettering or layers, and how it is placed) into a drawing.
class PictureReader {
public:
    PictureReader(Task& task, Expander& expander) : task_(task), art_(task, expander) {}

    /// The box has whole-numbered edges. Equal descriptions give the same object.
    std::shared_ptr<const Drawing> read(const Yaml& source);

private:
    Drawing draw(const Yaml& source);
    Drawing drawContent(const Yaml& source);

    Task& task_;
    ArtReader art_;
    std::map<std::string, std::shared_ptr<const Drawing>> known_;
};

}  // namespace bake
