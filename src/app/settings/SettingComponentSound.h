#pragma once

#include "app/settings/SettingComponent.h"
#include "foundation/CreateFunc.h"

namespace engine {
class Label;
}

/// Sets the two volumes and the garden's music. Every change is heard at once.
class SettingComponentSound : public SettingComponent, public rktlib::create_func<SettingComponentSound> {
public:
    bool init(BaseScene::LayoutType layoutType, const std::shared_ptr<UiTable>& table);

private:
    void setupUis(const std::shared_ptr<UiTable>& table) override;
    void updateVolumeGauge();
    void updateBgm();

    engine::RefPtr<engine::Label> trackLabel_;
};
