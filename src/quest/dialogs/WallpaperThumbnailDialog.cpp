/*
 * Shows a small picture of a wallpaper and, on OK, hands the full-size file to the share function.
 * Both paths derive from the one number kept at setup.
 */
#include "quest/dialogs/WallpaperThumbnailDialog.h"

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "foundation/bridge/ShareUtils.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr const char* DialogAnimPath = "gr/anim/quest/window_wallpaper.bin";
constexpr const char* WallpaperThumbnailPathFormat = "gr/anim/quest/img/wp_thumb/wp_thumb_{:03}.webp";
constexpr const char* WallpaperImagePathFormat = "gr/img/wallpaper/wallpaper_{:03}.png";

}  // namespace

bool WallpaperThumbnailDialog::init(int wallpaperNumber) {
    if (!DialogBase::init({}, Background::Dimmed) || !setWindow(AnimationSpriteNode::create(DialogAnimPath))) {
        return false;
    }
    wallpaperNumber_ = wallpaperNumber;
    getUiTable()->registerUi(window_, true);
    window_->part("null_image")->addChild(Sprite::create(fmt::format(WallpaperThumbnailPathFormat, wallpaperNumber)));
    return true;
}

bool WallpaperThumbnailDialog::uiTapped(const std::string& name) {
    if (name != OkButtonName) {
        return DialogBase::uiTapped(name);
    }
    // Sharing does not close the dialog, so the player can share again or leave by another button.
    ShareUtils::share(Files::fullPath(fmt::format(WallpaperImagePathFormat, wallpaperNumber_)));
    return true;
}
