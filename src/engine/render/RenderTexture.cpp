/*
 * Records nodes into its own Renderer, then draws the list into a temporary framebuffer and copies
 * the pixels into an Image. The constructor begins the list and add extends it; takeImage creates
 * the GL objects, submits, reads back and flips, and saveToFile encodes the result.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/io/Files.h"
#include "engine/render/GlSurface.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Takes the place of the window's framebuffer while it lives.
class Framebuffer {
public:
    explicit Framebuffer(PixelSize size) {
        GlSurface::require();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default filter wants mipmaps, and a texture with only level 0 would count as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }

    Framebuffer(const Framebuffer&) = delete;

    // Deleting the bound framebuffer makes GL bind framebuffer 0 again.
    ~Framebuffer() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &texture_);
    }

private:
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace

RenderTexture::RenderTexture(const Rect& area, Color4 background)
    : size_{std::max(1, static_cast<int>(area.width)), std::max(1, static_cast<int>(area.height))},
      background_(background) {
    // A width of 10.7 gives 10 pixels, and 0.4 gives 1. The area takes these whole numbers too,
    // which keeps one point to one pixel.
    renderer_.begin({area.x, area.y, static_cast<float>(size_.width), static_cast<float>(size_.height)},
                    {0, 0, size_.width, size_.height});
}

void RenderTexture::add(Node& node) {
    const Node* parent = node.getParent();
    node.visit(renderer_, parent ? parent->getNodeToWorldTransform() : Affine{});
}

Image RenderTexture::takeImage() {
    // Comes before submit, which draws into whatever framebuffer is bound, and lives until the
    // pixels are read.
    const Framebuffer framebuffer(size_);
    renderer_.submit(background_);
    Image image(size_);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    // GL returns the bottom row first.
    image.flipRows();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) {
    const std::string png = takeImage().encodePng();
    return !png.empty() && Files::write(path, asBytes(png)) == Files::WriteResult::Ok;
}

}  // namespace engine
