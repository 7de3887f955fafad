#include "ui/web/WebDialog.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "engine/actions/Action.h"
#include "engine/render/LayerColor.h"
#include "engine/web/WebView.h"
#include "foundation/bridge/NetworkUtils.h"
#include "foundation/rotation/DeviceRotationManager.h"
#include "foundation/text/LocalizeManager.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/scene/BaseScene.h"
#include "ui/web/NowLoading.h"
#include "ui/widgets/UiTable.h"

using namespace engine;

namespace {

constexpr float ToolBarHeight = 88;
constexpr Color4 ToolBarColor{166, 166, 166, 255};
constexpr float FadeSeconds = 0.2f;
constexpr float TimeOutSeconds = 15;
/// Makes a portrait screen 400 CSS pixels wide, as a phone's is.
constexpr float PointsPerCssPixel = 1.6f;

}  // namespace

bool WebDialog::show(const std::string& url, bool allowAll) {
    if (DialogUtils::showAsModal(create(url, allowAll))) {
        return true;
    }
    MessageDialogFactory::show("ERROR_NETWORK_REQUIRED");
    return false;
}

bool WebDialog::init(const std::string& url, bool allowAll) {
    const BaseScene* scene = BaseScene::getRunning();
    if (!Layer::init() || !scene || !NetworkUtils::isConnected()) {
        return false;
    }
    url_ = url;
    allowAll_ = allowAll;
    uiTable_ = UiTable::create();

    const Rect area = scene->getDrawableRect();
    const float toolBarHeight = std::ceil(ToolBarHeight * BaseScene::getUiScale());
    createToolBar({0, area.y, getContentSize().width, toolBarHeight});
    createWebView({area.x, area.y + toolBarHeight, area.width, area.height - toolBarHeight});
    if (!backButton_) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    listenForInput();

    nowLoading_ = NowLoading::create("gr/anim/common/connect_info.bin");
    DialogUtils::showAsModal(nowLoading_);
    return true;
}

void WebDialog::createToolBar(const Rect& area) {
    LayerColor* toolBar = LayerColor::create(ToolBarColor, area.size());
    toolBar->setPosition(area.origin());
    toolBar->setCascadeOpacityEnabled(true);
    addChild(toolBar);

    if ((backButton_ = addToolBarButton(*toolBar, BackButtonName, 0.25f))) {
        backButton_->onDecided = guarded(this, [this](const AnimUi&) { webView_->goBack(); });
    }
    if (const auto closeButton = addToolBarButton(*toolBar, CloseButtonName, 0.75f)) {
        closeButton->onDecided = guarded(this, [this](const AnimUi&) { close(); });
    }
}

std::shared_ptr<AnimUi> WebDialog::addToolBarButton(Node& toolBar, const std::string& name, float shareOfWidth) {
    AnimationSpriteNode* button = AnimationSpriteNode::createOrEmpty("gr/anim/common/" + name + ".bin");
    button->setScale(BaseScene::getUiScale());
    button->setPosition(toolBar.getContentSize().width * shareOfWidth, toolBar.getContentSize().height / 2);
    toolBar.addChild(button);
    uiTable_->registerUi(button, true);
    return uiTable_->getAnimUi(name);
}

void WebDialog::createWebView(const Rect& area) {
    webView_ = engine::create<WebView>(PointsPerCssPixel * BaseScene::getUiScale());
    webView_->setContentSize(area.size());
    webView_->setPosition(area.origin());
    webView_->onDidFinishLoading = guarded(this, [this](const std::string& url) { pageEnded(url, State::Loaded); });
    webView_->onDidFailLoading = guarded(this, [this](const std::string& url) { pageEnded(url, State::Failed); });
    webView_->onShouldStartLoading = guarded(this, [this](const std::string& url) {
        if (url == url_ || isInAppUrl(url)) {
            return true;
        }
        platform::browser().openUrl(url);
        return false;
    });
    addChild(webView_);
    webView_->loadUrl(url_);
}

void WebDialog::listenForInput() {
    addTouchListener()->onBegan = [](const Touch&, Event& event) {
        event.stopPropagation();
        return false;
    };
    addKeyListener([this](KeyCode key, Event& event) {
        if (key != KeyCode::Back || state_ != State::Shown) {
            return;
        }
        if (backButton_->enabled) {
            webView_->goBack();
        } else {
            close();
        }
        event.stopPropagation();
    });
}

bool WebDialog::isInAppUrl(const std::string& url) const {
    // The Japanese pages have no folder of their own.
    const std::string folders[] = {LocalizeManager::getDeviceLangCode() + "/", "", "zhtw/", "en/"};
    return allowAll_ || std::ranges::any_of(folders, [&](const std::string& folder) {
               return url.starts_with(platform::settings().pagesUrl + folder + UrlSuffix);
           });
}

void WebDialog::pageEnded(const std::string& url, State next) {
    updateBackButtonState();
    // A first page that comes after the time-out, or while the dialog closes, must not open it again.
    if (url == url_ && (state_ == State::Loading || state_ == State::Shown)) {
        state_ = next;
    }
}

void WebDialog::updateBackButtonState() {
    uiTable_->setButtonEnabled(BackButtonName, webView_->canGoBack());
}

void WebDialog::removeNowLoading() {
    if (const RefPtr<NowLoading> overlay = std::exchange(nowLoading_, nullptr)) {
        overlay->close();
    }
}

void WebDialog::onEnter() {
    Layer::onEnter();
    DeviceRotationManager::getInstance().disable();
    scheduleUpdate();
}

void WebDialog::onExit() {
    Layer::onExit();
    DeviceRotationManager::getInstance().enable();
    unscheduleUpdate();
}

void WebDialog::update(float dt) {
    const bool isFading = getNumberOfRunningActions() > 0;
    switch (state_) {
        case State::Loading:
            if ((loadingSeconds_ += dt) >= TimeOutSeconds) {
                state_ = State::Failed;
            }
            break;
        case State::Loaded:
            removeNowLoading();
            runAction(actions::fadeIn(FadeSeconds));
            state_ = State::Shown;
            break;
        case State::Shown:
            if (closeRequested_ && !isFading) {
                state_ = State::Closing;
            }
            break;
        case State::Closing:
            runAction(actions::fadeOut(FadeSeconds));
            state_ = State::Leaving;
            break;
        case State::Leaving:
            if (!isFading) {
                removeFromParent();
            }
            break;
        case State::Failed:
            MessageDialogFactory::show("ERROR_NETWORK_LOAD_URL_FAILED");
            removeNowLoading();
            state_ = State::Leaving;
            break;
    }
}
