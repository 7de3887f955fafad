#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

/// Pixels to a point in every picture: they are baked at twice their design size.
inline constexpr float ContentScaleFactor = 2;

/// A picture to draw with, always with premultiplied alpha. Its pixels are produced and sent to GL when it is first
/// drawn, so a texture that is never rasterised needs neither decoding nor a GL context.
class Texture : public Ref {
public:
    using PixelSource = std::function<Image()>;

    enum class Filter {
        Linear,     ///< for pixels that are shown at about their own size
        Mipmapped,  ///< stays smooth at any reduction, for a third more memory once it is first drawn reduced
    };

    /// `source` must give an image of `size`.
    static RefPtr<Texture> make(PixelSize size, PixelSource source, Filter filter = Filter::Mipmapped);
    static RefPtr<Texture> make(Image image, Filter filter = Filter::Mipmapped);
    ~Texture() override;

    /// The video memory that all living textures take once they are drawn.
    static size_t getTotalBytes();

    PixelSize getPixelSize() const { return size_; }
    /// In points.
    Size getContentSize() const { return {size_.width / ContentScaleFactor, size_.height / ContentScaleFactor}; }

    /// Makes the picture repeat in both directions where a rectangle reaches beyond it.
    void setRepeating(bool repeating) { repeating_ = repeating; }

    /// Makes this GL's current texture, uploading it the first time. Sampling is cheaper unless it is shown `reduced`.
    void bind(bool reduced);

private:
    Texture(PixelSize size, PixelSource source, Filter filter);

    size_t getBytes() const;
    void upload();

    PixelSize size_;
    PixelSource source_;  ///< dropped by the upload
    Filter filter_;
    unsigned name_ = 0;
    bool repeating_ = false;
    bool hasMipmaps_ = false;
};

}  // namespace engine
