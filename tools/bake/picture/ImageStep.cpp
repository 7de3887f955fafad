/*
 * Turns each YAML file under images into a bake task that writes one texture for each asset path
 * in it. A task expands the file's templates, reads the pictures one after another, and only then
 * encodes and writes the textures in parallel.
 */
#include "bake/picture/ImageStep.h"

#include "bake/core/Baker.h"
#include "bake/core/Parallel.h"
#include "bake/picture/PictureReader.h"
#include "bake/picture/Texture.h"
#include "bake/template/Expander.h"

namespace bake {
namespace {

void bakeImages(Task& task, Library& library, const std::string& path) {
    Expander expander(task, library, false);
    PictureReader pictures(task, expander);
    const Yaml file = expander.expandFile(task.readYaml(path));
    std::vector<Texture> textures;
    for (const auto& [assetPath, picture] : file.entries()) {
        if (!assetPath.ends_with(".png") && !assetPath.ends_with(".webp")) {
            picture.fail("'{}' is not the path of a .png or .webp file", assetPath);
        }
        // PictureReader fills its map of known drawings without a lock, so this loop has to stay
        // on one thread.
        textures.push_back(Texture::of(assetPath, pictures.read(picture)));
    }
    parallelFor(textures.size(), [&](std::size_t i) { textures[i].write(task); });
}

}  // namespace

void addImageTasks(Baker& baker, const std::shared_ptr<Library>& library) {
    for (const std::string& path : baker.sources().list("images", ".yaml")) {
        baker.addTask(path, [library, path](Task& task) { bakeImages(task, *library, path); });
    }
}

}  // namespace bake
