/*
 * Adds a task for each folder that holds layout sources, plus the image tasks, and bakes the
 * layouts of a folder together. Within a task, the settings name the atlases, the files are
 * expanded and read in parallel, and nesting is resolved across the whole folder. Then the
 * drawings are packed, so that each layout can be written with the texture places of its atlas. A
 * landscape twin is a second reading of its layout under another name, with the expander told that
 * it is wide.
 */
#include "bake/layout/LayoutStep.h"

#include "bake/core/Baker.h"
#include "bake/core/Parallel.h"
#include "bake/layout/LayoutReader.h"
#include "bake/layout/LayoutWriter.h"
#include "bake/layout/Nesting.h"
#include "bake/picture/Atlas.h"
#include "bake/picture/ImageStep.h"
#include "bake/picture/PictureReader.h"
#include "bake/template/Expander.h"
#include "bake/template/Library.h"

namespace bake {
namespace {

constexpr std::string_view SourceRoot = "layouts";
constexpr std::string_view AssetRoot = "gr/anim";
constexpr std::string_view SettingsFile = "/_folder.yaml";
constexpr std::string_view PlaceholderPrefix = "null_";

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

/// The layout or part with `changes` (part name: keys) merged into the parts below it.
Yaml changeParts(const Yaml& owner, const Yaml& changes, std::set<std::string>& changed) {
    // The entries are a copy, so the owner stays as it was. A part's children are changed before
    // its own changes are merged over the result, which gives the outer change the last word. The
    // names that matched go into `changed`, by which twinOf finds changes that fit no part.
    std::vector<Yaml::Entry> entries = owner.entries();
    for (auto& [key, value] : entries) {
        if (key != "parts") {
            continue;
        }
        std::vector<Yaml> parts;
        for (const Yaml& part : value.items()) {
            parts.push_back(changeParts(part, changes, changed));
            if (part.has("name") && changes.has(part["name"].string())) {
                changed.insert(part["name"].string());
                parts.back() = Expander::merge(parts.back(), changes[part["name"].string()]);
            }
        }
        value = Yaml::list(std::move(parts), value.location());
    }
    return Yaml::map(std::move(entries), owner.location());
}

/// The name and source of a layout's landscape twin.
Yaml::Entry twinOf(const std::string& name, const Yaml& source) {
    const Yaml landscape = source["landscape"];
    // For a layout "card", the value true gives the twin "card_w", and other text is the twin's
    // name itself. The source is then used as it is, and differences come from the expander's wide
    // mode. A map instead lists changes by part name.
    if (landscape.isScalar()) {
        return {landscape.string() == "true" ? name + "_w" : landscape.string(), source};
    }
    std::set<std::string> changed;
    const Yaml twin = changeParts(source, landscape, changed);
    for (const auto& [part, changes] : landscape.entries()) {
        if (!changed.contains(part)) {
            changes.fail("the layout has no part '{}'", part);
        }
    }
    return {name + "_w", twin};
}

bool hasTwin(const Yaml& source) {
    return source.has("landscape") && (source["landscape"].isMap() || source["landscape"].string() != "false");
}

/// Bakes the layouts of one folder.
class FolderBaker {
public:
    // For "layouts/shop" the asset folder is "gr/anim/shop/" and the default atlas is "shop". The
    // folder has to begin with SourceRoot, whose length is cut off without a check.
    FolderBaker(Task& task, Library& library, const std::string& folder)
        : task_(task),
          library_(library),
          folder_(folder),
          assetFolder_(fmt::format("{}{}/", AssetRoot, folder.substr(SourceRoot.size()))),
          defaultAtlas_(std::filesystem::path(folder).filename()) {}

    void bake() {
        readSettings();
        readLayouts();
        resolveNesting(layouts_);
        // The pointers reach into atlases_, so no atlas may be packed again while they are in use.
        // Asking for a new atlas further down does not disturb them, since std::map does not move
        // its elements.
        const std::vector<const Texture*> textures = packAtlases();
        parallelFor(textures.size(), [&](std::size_t i) { textures[i]->write(task_); });
        for (const auto& [name, layout] : layouts_) {
            const std::string path = assetFolder_ + name + ".bin";
            task_.writeBuffer<RKTLib::AnimationFile>(path, writeLayout(layout, atlas(layout.atlas)));
            definePlaceholders(path, layout);
        }
    }

private:
    void readSettings() {
        const std::string path = folder_ + std::string(SettingsFile);
        if (!task_.exists(path)) {
            return;
        }
        const Yaml names = task_.readYaml(path).allowKeys({"atlases"})["atlases"];
        for (const Yaml& name : names.items()) {
            // The set is still empty for the first name, which makes that one the folder's
            // default.
            if (keptAtlases_.empty()) {
                defaultAtlas_ = name.string();
            }
            keptAtlases_.insert(name.string());
            // Asking for the atlas creates it, so it is packed even when no layout draws into it.
            atlas(name.string());
        }
    }

    void readLayouts() {
        std::vector<std::string> files = task_.list(folder_, ".yaml");
        // Files in deeper folders belong to the tasks of those folders.
        std::erase_if(files,
                      [&](const auto& path) { return folderOf(path) != folder_ || path.ends_with(SettingsFile); });
        // Each file fills a map of its own, so the parallel readings do not write to the same one.
        // Merging in file order afterwards keeps the outcome independent of their timing.
        std::vector<Layouts> byFile(files.size());
        parallelFor(files.size(), [&](std::size_t i) {
            if (readFile(files[i], false, byFile[i])) {
                readFile(files[i], true, byFile[i]);
            }
        });
        for (Layouts& layouts : byFile) {
            // What merge leaves behind are the layouts whose names are already taken. For names
            // with the nested prefix that is no clash, since they are derived from the content.
            layouts_.merge(layouts);
            for (const auto& [name, layout] : layouts) {
                if (!name.starts_with(LayoutReader::NestedPrefix)) {
                    throw Error(layout.where, "the layout '{}' is already given at {}", name,
                                layouts_.at(name).where.toString());
                }
            }
        }
    }

    /// Reads the file's layouts, or when `wide` their twins. True when any of them has a twin.
    bool readFile(const std::string& path, bool wide, Layouts& layouts) {
        Expander expander(task_, library_, wide);
        PictureReader pictures(task_, expander);
        const LayoutReader::Context context{task_, pictures, assetFolder_, layouts};
        const Yaml file = expander.expandFile(task_.readYaml(path));
        bool hasTwins = false;
        for (const Yaml::Entry& entry : file.entries()) {
            if (entry.key == "atlas" || (wide && !hasTwin(entry.value))) {
                continue;
            }
            hasTwins = hasTwins || hasTwin(entry.value);
            const auto [name, source] = wide ? twinOf(entry.key, entry.value) : entry;
            try {
                // The atlas comes from the layout itself, else from the file, else from the
                // folder's default.
                LayoutReader::read(context, name, source, file.get("atlas", defaultAtlas_));
            } catch (const Error& error) {
                throw Error(error, source.location(), fmt::format("in the layout '{}'", name));
            }
        }
        return hasTwins;
    }

    void definePlaceholders(const std::string& path, const Layout& layout) {
        for (const Layout::Part& part : layout.parts) {
            if (part.name.starts_with(PlaceholderPrefix)) {
                task_.define(PlaceholderName, placeholderName(path, part.name));
            }
        }
    }

    std::vector<const Texture*> packAtlases() {
        for (const auto& [name, layout] : layouts_) {
            for (const Layout::Cell& cell : layout.cells) {
                if (cell.drawing) {
                    atlas(layout.atlas).add(cell.drawing);
                }
            }
        }
        std::vector<const Texture*> textures;
        for (auto& [name, atlas] : atlases_) {
            // Packing waits until the drawings of all layouts are added, because several layouts
            // can share an atlas.
            atlas.pack(keptAtlases_.contains(name));
            for (const Texture& texture : atlas.textures()) {
                textures.push_back(&texture);
            }
        }
        return textures;
    }

    Atlas& atlas(const std::string& name) { return atlases_.try_emplace(name, assetFolder_ + name).first->second; }

    Task& task_;
    Library& library_;
    std::string folder_;
    std::string assetFolder_;
    std::string defaultAtlas_;
    std::set<std::string> keptAtlases_;
    Layouts layouts_;
    std::map<std::string, Atlas> atlases_;
};

// This object exists for its constructor, which is given addLayoutTasks during static
// initialisation.
const Baker::Step step(addLayoutTasks);

}  // namespace

void addLayoutTasks(Baker& baker) {
    const std::shared_ptr<Library> library = Library::create(baker);
    std::set<std::string> folders;
    for (const std::string& path : baker.sources().list(SourceRoot, ".yaml")) {
        folders.insert(folderOf(path));
    }
    for (const std::string& folder : folders) {
        // The task holds the library by shared pointer and the folder by copy, so that it does not
        // depend on the locals of this function.
        baker.addTask(folder, [library, folder](Task& task) { FolderBaker(task, *library, folder).bake(); });
    }
    addImageTasks(baker, library);
}

}  // namespace bake
