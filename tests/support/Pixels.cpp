/*
 * Turns nodes into images that tests can read, and small tables of colors into textures that nodes
 * can show.
 */
#include "support/Pixels.h"

#include "engine/render/RenderTexture.h"

using namespace engine;

Image renderToImage(Node& node, const Rect& area) {
    RenderTexture picture(area);
    picture.add(node);
    return picture.takeImage();
}

Color4 pixelAt(const Image& image, int x, int y) {
    // Images store the top row first, so y is turned over: in an image 32 high, y = 0 reads row
    // 31.
    return image.at(x, image.getSize().height - 1 - y);
}

RefPtr<Texture> makeBlockTexture(const std::vector<std::vector<Color4>>& rows, int blockPoints) {
    const int block = blockPoints * static_cast<int>(ContentScaleFactor);
    Image image({static_cast<int>(rows.front().size()) * block, static_cast<int>(rows.size()) * block});
    for (int row = 0; row < image.getSize().height; ++row) {
        for (int x = 0; x < image.getSize().width; ++x) {
            // Whole-number division maps a pixel to its block. The width comes from the first row,
            // so the other rows need at least as many colors.
            image.at(x, row) = rows[row / block][x / block];
        }
    }
    return Texture::make(std::move(image));
}
