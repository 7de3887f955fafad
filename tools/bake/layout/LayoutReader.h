#pragma once

#include <string>

#include "bake/layout/CellTable.h"
#include "bake/layout/Layout.h"

namespace bake {

/// Reads one expanded layout, and those that are written inside its parts, into a folder's layouts.
class LayoutReader {
public:
    /// What the layouts of one source file share.
    struct Context {
        Task& task;
        PictureReader& pictures;
        std::string folder;  ///< among the assets, with a slash at its end
        Layouts& layouts;
    };

    /// Begins the names of layouts that are written inside a part. They are named after their content, and shared.
    static constexpr char NestedPrefix = '_';

    /// `atlas` holds its pictures unless the layout names another.
    static void read(const Context& context, const std::string& name, const Yaml& source, const std::string& atlas);

private:
    LayoutReader(const Context& context, Layout& layout);

    void readParts(const Yaml& parts, int parent);
    void readPart(const Yaml& source, int parent);
    void readContent(const Yaml& source, Layout::Part& part);
    void addSlices(const Yaml& source, int parent);
    void readAnimations(const Yaml& source);
    int addPart(Layout::Part part);

    const Context& context_;
    Layout& layout_;
    CellTable cells_;
};

}  // namespace bake
