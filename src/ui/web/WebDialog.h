#pragma once

#include <memory>
#include <string>

#include "engine/scene/Layer.h"
#include "foundation/CreateFunc.h"

class AnimUi;
class NowLoading;
class UiTable;

namespace engine {
class WebView;
}

/// Shows a page of the game's site over the scene, above a toolbar with a back and a close button. Links to the
/// in-game pages open inside it, all others in the device's browser. The game runs on underneath.
class WebDialog : public engine::Layer, public rktlib::create_func<WebDialog> {
public:
    static constexpr const char* BackButtonName = "web_button_02";
    static constexpr const char* CloseButtonName = "web_button_01";
    static constexpr const char* UrlSuffix = "app/";

    /// With `allowAll` every link opens inside. Without a network it shows a message instead, and gives false.
    static bool show(const std::string& url, bool allowAll);

    bool init(const std::string& url, bool allowAll);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void close() { closeRequested_ = true; }
    bool isInAppUrl(const std::string& url) const;

private:
    enum class State { Loading, Loaded, Shown, Closing, Leaving, Failed };

    void createToolBar(const engine::Rect& area);
    std::shared_ptr<AnimUi> addToolBarButton(engine::Node& toolBar, const std::string& name, float shareOfWidth);
    void createWebView(const engine::Rect& area);
    void listenForInput();
    void pageEnded(const std::string& url, State next);
    void updateBackButtonState();
    void removeNowLoading();

    State state_ = State::Loading;
    std::string url_;
    bool allowAll_ = false;
    bool closeRequested_ = false;
    float loadingSeconds_ = 0;
    engine::RefPtr<engine::WebView> webView_;
    engine::RefPtr<NowLoading> nowLoading_;
    std::shared_ptr<UiTable> uiTable_;
    std::shared_ptr<AnimUi> backButton_;
};
