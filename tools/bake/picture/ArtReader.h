#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/picture/Drawing.h"
#include "bake/template/Scope.h"

namespace bake {

class Expander;
class Task;

/// Reads the SVG files of content/art/: fills in their parameters and resolves their <for>, <if>, <piece> and
/// <lettering> elements.
class ArtReader {
public:
    ArtReader(Task& task, Expander& expander) : task_(task), expander_(expander) {}

    /// The parameters that the art of this name declares, with their defaults.
    const Yaml& parameters(const Yaml& name) { return load(name).parameters; }
    Drawing draw(const Yaml& name, const Yaml& arguments);
    /// Resolves markup that was written outside any SVG file.
    std::string resolve(const Yaml& markup);

private:
    struct File {
        std::string text;  ///< comments blanked out, lines kept
        Yaml parameters;
        Location where;
    };

    const File& load(const Yaml& name);
    /// The file with its parameters and loops filled in and its ids made unique.
    std::string fill(const Yaml& name, const Yaml& arguments);
    std::string insertPieces(std::string markup, const Location& where);
    std::string drawPiece(std::string_view element, const Yaml& attributes);

    Task& task_;
    Expander& expander_;
    std::map<std::string, File> files_;
    int depth_ = 0;
};

}  // namespace bake
