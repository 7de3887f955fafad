#pragma once

#include "foundation/CreateFunc.h"
#include "ui/dialogs/AnimatedDialog.h"

/// Shows the wallpaper of a completed quest, and shares it at full size.
class WallpaperThumbnailDialog : public AnimatedDialog, public rktlib::create_func<WallpaperThumbnailDialog> {
public:
    bool init(int wallpaperNumber);

protected:
    bool uiTapped(const std::string& name) override;

private:
    int wallpaperNumber_ = 0;
};
