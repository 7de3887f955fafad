/*
 * Loads a page with its resources, lays it out and draws the part in view as strips of texture. A
 * load runs from startLoad() through fetch() to layOut(), which repeats until no request is
 * outstanding; show() then swaps the page in and updates the history. Until then the old page
 * stays on screen. Touches move the scroll offset and measure a speed, with which update() glides
 * on after release.
 */
#include "engine/web/WebView.h"

#include <algorithm>
#include <numeric>

#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/web/HtmlPage.h"

namespace engine {
namespace {

constexpr std::size_t MostResources = 32;
constexpr std::size_t ResourceLimit = 2 << 20;
constexpr int TileHeight = 256;
constexpr float DragThresholdCssPixels = 8;
/// The share of its speed that a glide keeps after a second.
constexpr float GlideDecay = 0.05f;

}  // namespace

struct WebView::Load {
    bool isGoingBack;
    std::string url;
    std::string html;
    std::map<std::string, std::string> resources;
    int unanswered = 0;
};

bool WebView::init(float zoom) {
    zoom_ = zoom;
    listenToTouches();
    scheduleUpdate();
    return true;
}

void WebView::loadUrl(const std::string& url) {
    startLoad(url, false);
}

void WebView::goBack() {
    if (canGoBack()) {
        // The history stays as it is until show(): from A, B, C this loads B, and only its success
        // removes C.
        startLoad(history_[history_.size() - 2], true);
    }
}

void WebView::startLoad(const std::string& url, bool isGoingBack) {
    load_ = std::make_shared<Load>(isGoingBack);
    fetch(url, [this, url](const HttpResponse& response) {
        if (response.isSuccess()) {
            load_->url = response.url.empty() ? url : response.url;
            load_->html = response.body;
            layOut();
        } else {
            // Cleared before the handler runs, so that a load which the handler starts isn't wiped
            // out.
            load_.reset();
            if (onDidFailLoading) {
                onDidFailLoading(url);
            }
        }
    });
}

// `then` runs only while the view lives and the load that asked is still the current one.
void WebView::fetch(const std::string& url, std::function<void(const HttpResponse&)> then) {
    // Held weakly, so that a load which startLoad() replaces expires at once and its late answers
    // are dropped. For the same reason `then` must not capture the load's shared pointer.
    auto answer = [load = std::weak_ptr(load_), then = std::move(then)](const HttpResponse& response) {
        if (!load.expired()) {
            then(response);
        }
    };
    HttpClient::getInstance().send({.url = url, .answerLimit = ResourceLimit}, guarded(this, std::move(answer)));
}

// Laying a page out is what tells which pictures and style sheets it needs, so it is done again once they are in.
void WebView::layOut() {
    const Size viewport = getContentSize() / zoom_;
    auto page = std::make_shared<HtmlPage>(load_->url, load_->html, load_->resources,
                                           PixelSize{int(viewport.width), int(viewport.height)});
    for (const std::string& url : page->getWantedUrls()) {
        if (load_->resources.size() >= MostResources) {
            break;
        }
        // The entry is made at once, so it counts towards MostResources while its answer is
        // pending. A failed request keeps its entry too, which stops the rounds of layout from
        // going on past the limit.
        load_->resources[url] = "";
        ++load_->unanswered;
        fetch(url, [this, url](const HttpResponse& response) {
            load_->resources[url] = response.isSuccess() ? response.body : "";
            // Only the last answer lays out again: ten pictures cost one more layout, not ten.
            // That layout may want further resources and so start another round.
            if (--load_->unanswered == 0) {
                layOut();
            }
        });
    }
    if (load_->unanswered == 0) {
        show(std::move(page));
    }
}

void WebView::show(std::shared_ptr<HtmlPage> page) {
    // Taken out before the handler is called, which may start a load of its own; the local pointer
    // keeps the address valid for it.
    const auto load = std::exchange(load_, nullptr);
    if (load->isGoingBack) {
        history_.pop_back();
    } else {
        history_.push_back(load->url);
    }
    page_ = std::move(page);
    // Strips are keyed by index alone, so those of the old page would pass for the new one's.
    tiles_.clear();
    scroll_ = glideSpeed_ = 0;
    if (onDidFinishLoading) {
        onDidFinishLoading(load->url);
    }
}

std::string WebView::getText() const {
    return page_ ? page_->getText() : "";
}

void WebView::listenToTouches() {
    TouchListener* listener = addTouchListener();
    listener->swallowsTouches = true;
    listener->onBegan = [this](const Touch& touch, Event&) {
        if (isHeld_ || !page_ || !getWorldBoundingBox().contains(touch.location)) {
            return false;
        }
        isHeld_ = true;
        isDragging_ = false;
        glideSpeed_ = draggedThisFrame_ = 0;
        return true;
    };
    listener->onMoved = [this](const Touch& touch, Event&) {
        // Once past the threshold it stays a drag, even if the finger returns to its start, so
        // letting go there follows no link.
        isDragging_ |= touch.location.distance(touch.startLocation) > DragThresholdCssPixels * zoom_;
        if (isDragging_) {
            scrollBy(touch.delta().y);
            draggedThisFrame_ += touch.delta().y;
        }
    };
    listener->onEnded = [this](const Touch& touch, Event&) {
        isHeld_ = false;
        if (!isDragging_) {
            followLinkAt(touch.location);
        }
    };
    listener->onCancelled = [this](const Touch&, Event&) { isHeld_ = false; };
}

void WebView::followLinkAt(Vec2 world) {
    const Vec2 local = convertToNodeSpace(world);
    // Node coordinates count up from the bottom, page ones down from the top: with height 600, y
    // 500, scroll 300 and zoom 2 this gives (600 - 500 + 300) / 2 = 200. page_ is set, since
    // onBegan refuses touches without it.
    const std::string url = page_->findLinkAt(Vec2{local.x, getContentSize().height - local.y + scroll_} / zoom_);
    if (!url.empty() && (!onShouldStartLoading || onShouldStartLoading(url))) {
        loadUrl(url);
    }
}

void WebView::scrollBy(float points) {
    const float hidden = page_ ? page_->getHeight() * zoom_ - getContentSize().height : 0;
    scroll_ = std::clamp(scroll_ + points, 0.f, std::max(0.f, hidden));
}

void WebView::update(float dt) {
    if (!isHeld_) {
        scrollBy(glideSpeed_ * dt);
        // The power makes the decay independent of the frame rate; for 1/60 s the factor is about
        // 0.951.
        glideSpeed_ *= std::pow(GlideDecay, dt);
    } else if (dt > 0) {
        // Ten points in 1/60 s are 600 points a second, which takes the speed from 0 to 300 and,
        // if kept up, to 450. A resting finger halves it each frame, so a pause before release
        // leaves little glide.
        glideSpeed_ = std::midpoint(glideSpeed_, std::exchange(draggedThisFrame_, 0.f) / dt);
    }
}

Texture* WebView::getTile(int index) {
    RefPtr<Texture>& tile = tiles_[index];
    if (!tile) {
        const PixelSize size{static_cast<int>(std::ceil(getContentSize().width)), TileHeight};
        const auto paint = [=, page = page_, zoom = zoom_] { return page->paint(size, index * TileHeight, zoom); };
        tile = Texture::make(size, paint, Texture::Filter::Linear);
    }
    return tile;
}

void WebView::draw(Renderer& renderer, const Affine& toWorld) {
    if (!page_ || getDisplayedOpacity() == 0) {
        return;
    }
    const Size size = getContentSize();
    const float scroll = std::round(scroll_);
    const int first = static_cast<int>(scroll / TileHeight);
    // With scroll 300 and height 600, the strips in view are 1 (300 / 256) to 3 (900 / 256).
    const int last = static_cast<int>((scroll + size.height) / TileHeight);
    std::erase_if(tiles_, [&](const auto& tile) { return tile.first < first || tile.first > last; });

    renderer.pushClip(toWorld.bounds(Rect::of({}, size)));
    for (int index = first; index <= last; ++index) {
        // In that example strip 1 has its top at 600 + 300 - 256 = 644, and the clip cuts off the
        // 44 points above the view.
        const float top = size.height + scroll - static_cast<float>(index) * TileHeight;
        Quad quad;
        quad.setPositions(0, top - TileHeight, std::ceil(size.width), top);
        quad.setTextureCoordinates(0, 1, 1, 0);
        quad.setColor(premultiply(getDisplayedColor(), getDisplayedOpacity()));
        renderer.addQuad({getTile(index)}, quad, toWorld);
    }
    renderer.popClip();
}

}  // namespace engine
