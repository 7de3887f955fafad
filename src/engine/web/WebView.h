#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class HtmlPage;
struct HttpResponse;

/// Shows web pages fetched by the HTTP client. It scrolls under a finger, follows links and keeps a history.
/// Set its content size before the first load; it is drawn sharp at a scale of 1.
class WebView : public Node {
public:
    using UrlHandler = std::function<void(const std::string& url)>;

    /// `zoom` is the size of a CSS pixel in points.
    bool init(float zoom);

    /// Takes the place of a load in progress. A page that fails leaves the one before it on screen.
    void loadUrl(const std::string& url);
    bool canGoBack() const { return history_.size() > 1; }
    void goBack();

    /// Of the page on screen.
    std::string getText() const;
    /// In points from the page's top.
    float getScrollOffset() const { return scroll_; }

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

    /// Asked before a link is followed; false stays on the page.
    std::function<bool(const std::string& url)> onShouldStartLoading;
    /// Hears the address that the page came from, after redirects.
    UrlHandler onDidFinishLoading;
    UrlHandler onDidFailLoading;

private:
    struct Load;

    void startLoad(const std::string& url, bool isGoingBack);
    void fetch(const std::string& url, std::function<void(const HttpResponse&)> then);
    void layOut();
    void show(std::shared_ptr<HtmlPage> page);

    void listenToTouches();
    void followLinkAt(Vec2 world);
    void scrollBy(float points);
    Texture* getTile(int index);

    float zoom_ = 1;
    std::shared_ptr<Load> load_;  ///< in progress
    std::shared_ptr<HtmlPage> page_;
    std::vector<std::string> history_;
    std::map<int, RefPtr<Texture>> tiles_;  ///< the strips of the page that are in view, from its top

    float scroll_ = 0;
    float glideSpeed_ = 0;  ///< points a second
    float draggedThisFrame_ = 0;
    bool isHeld_ = false;
    bool isDragging_ = false;
};

}  // namespace engine
