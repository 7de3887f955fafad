#pragma once

#include <string>

#include "bake/layout/Layout.h"

namespace bake {

class CellTable;
class Task;

/// Reads the animations of a layout whose parts are known.
class AnimationReader {
public:
    AnimationReader(Task& task, CellTable& cells, const Layout& layout) : task_(task), cells_(cells), layout_(layout) {}

    Layout::Animation read(const Yaml& source);

    /// A colour, or [colour, rate].
    static Layout::Value readTint(const Yaml& source);
    static Layout::Value readCorners(const Yaml& source);

private:
    std::vector<std::size_t> findParts(const std::string& pattern, const Yaml& track) const;
    void readTrack(const Yaml& source, const Layout::Part& part, int delay, Layout::Track& track);
    /// What one value of a property means for the part's channels.
    Layout::Pose readValue(const std::string& property, const Yaml& value, const Layout::Part& part);

    Task& task_;
    CellTable& cells_;
    const Layout& layout_;
};

}  // namespace bake
