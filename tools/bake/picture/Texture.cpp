/*
 * Renders a texture's drawings to pixels and writes them as PNG or WebP, once or once for each
 * language. write chooses the languages and file names, encode looks up the finished bytes in the
 * cache, and compose runs only when they are not there.
 */
#include "bake/picture/Texture.h"

#include "bake/core/Parallel.h"
#include "bake/core/Task.h"
#include "bake/picture/Bitmap.h"

namespace bake {
namespace {

Bitmap compose(const Texture& texture, const std::vector<std::string>& documents, const Cache& cache) {
    // A lone drawing fills the texture, so it needs no pasting; encode already caches the result.
    if (texture.border == 0 && texture.items.size() == 1) {
        return Bitmap::rasterize(documents.front(), texture.items.front().drawing->where);
    }
    Bitmap bitmap(texture.width, texture.height);
    parallelFor(texture.items.size(), [&](std::size_t i) {
        const Texture::Item& item = texture.items[i];
        const std::string png = cache.get({"raster 1", documents[i]}, [&] {
            return Bitmap::rasterize(documents[i], item.drawing->where).encodePng();
        });
        // Several threads paste into one bitmap with no lock here, so items must not overlap,
        // borders included.
        bitmap.paste(Bitmap::decodePng(png), item.x, item.y, texture.border);
    });
    return bitmap;
}

std::string encode(const Texture& texture, std::string_view language, const Cache& cache) {
    const bool isWebp = texture.assetPath.ends_with(".webp");
    std::vector<std::string> documents;
    // The recipe covers all that shapes the image but not the asset path, so equal images under
    // different names share an entry.
    std::string recipe = fmt::format("{} {} {} {}", isWebp, texture.width, texture.height, texture.border);
    for (const Texture::Item& item : texture.items) {
        documents.push_back(item.drawing->document(language));
        recipe += fmt::format(" {} {} ", item.x, item.y) + documents.back();
    }
    return cache.get({"texture 1", recipe}, [&] {
        const Bitmap bitmap = compose(texture, documents, cache);
        return isWebp ? bitmap.encodeWebp() : bitmap.encodePng();
    });
}

}  // namespace

Texture Texture::of(std::string assetPath, std::shared_ptr<const Drawing> drawing) {
    return {std::move(assetPath), drawing->pixelWidth(), drawing->pixelHeight(), 0, {{drawing}}};
}

void Texture::write(Task& task) const {
    const bool hasLettering =
        std::ranges::any_of(items, [](const Item& item) { return item.drawing->dependsOnLanguage(); });
    parallelFor(hasLettering ? Languages.size() : 1, [&](std::size_t language) {
        std::string path = assetPath;
        // The first language keeps the plain name; for ja, "title.png" becomes "title_ja.png".
        if (language > 0) {
            path.insert(path.rfind('.'), fmt::format("_{}", Languages[language]));
        }
        task.write(path, encode(*this, Languages[language], task.cache()));
    });
}

}  // namespace bake
