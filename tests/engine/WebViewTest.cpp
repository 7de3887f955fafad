/*
 * Runs a web view against a small site held in memory and checks links, history, scrolling and
 * drawing. The fixture starts loading the first page in its constructor; a test then calls
 * settle() to let requests and frames finish and to collect the callbacks heard since the last
 * call. Taps and pixels are given with y up, while the page runs down from the view's top edge at
 * 200, so a place on the page is 200 - y plus the scroll offset.
 */
#include <gmock/gmock.h>

#include "engine/net/HttpClient.h"
#include "engine/web/WebView.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string Site = "https://site.invalid/";

/// A view of 200 by 200 points on a site whose first page is a column of links, each 100 high.
struct WebViewThreads : testing::Test, Stage {
    WebViewThreads() {
        // The lambda takes nothing from the fixture, so the shared client can go on using it after
        // a test has ended. An address that is not in the map is answered with 404.
        HttpClient::getInstance().setInterceptor([](const HttpRequest& request) {
            static const std::map<std::string, std::string> Files = {
                {Site + "a/", R"(<link rel="stylesheet" href="/style.css"><script>document.write("ran")</script>
                    <a href="../b/#top">one</a><a href="missing">two</a><a href="mailto:x@y.invalid">three</a>
                    <img src="dot.png" style="display: block; width: 200px; height: 300px">)"},
                {Site + "style.css",
                 "@import 'style.css'; body {margin: 0} a {display: block; height: 100px; background: #f00}"},
                {Site + "a/dot.png", Image({4, 4}, {0, 0, 255, 255}).encodePng()},
                {Site + "b/#top", "<p>second page"},
                {Site + "plate/", R"(<body style="margin: 0"><div style="height: 100px; background: #f00;
                    border: 4px solid #00f; border-bottom-width: 12px; border-radius: 30px"></div>)"},
            };
            const auto file = Files.find(request.url);
            return file == Files.end() ? HttpResponse{404} : HttpResponse{200, file->second};
        });
        view->setContentSize({200, 200});
        view->onDidFinishLoading = [this](const std::string& url) { heard.push_back("loaded " + url); };
        view->onDidFailLoading = [this](const std::string& url) { heard.push_back("failed " + url); };
        // Logs the question and refuses whatever lies outside the site. Loads started by loadUrl()
        // or goBack() are not asked about, as the expected lists show.
        view->onShouldStartLoading = [this](const std::string& url) {
            heard.push_back("asked " + url);
            return url.starts_with(Site);
        };
        scene().addChild(view);
        view->loadUrl(Site + "a/");
    }

    // Goes round four times because an answer may lead to new requests, such as a page that names
    // a style sheet and a picture. Returns what was heard and leaves the list empty for the next
    // step.
    std::vector<std::string> settle() {
        for (int round = 0; round < 4; ++round) {
            HttpClient::getInstance().waitUntilIdle();
            frames();
        }
        return std::exchange(heard, {});
    }

    /// Ends at rest, so that nothing glides.
    void dragUp(float points) {
        input.touchBegan(0, {100, 10});
        input.touchMoved(0, {100, 10 + points});
        wait(1);
        input.touchEnded(0, {100, 10 + points});
    }

    // Made before the constructor's body runs, which adds it to the scene. From then on the scene
    // keeps it alive, and this pointer doesn't.
    WebView* view = create<WebView>(1.f);
    std::vector<std::string> heard;
};

TEST_F(WebViewThreads, FollowsLinksAndGoesBack) {
    EXPECT_THAT(settle(), ElementsAre("loaded " + Site + "a/"));
    EXPECT_THAT(view->getText(), testing::Not(HasSubstr("ran")));

    // The point is 150 below the top and so hits the second link, which covers 100 to 200. Its
    // page is missing: the failure leaves the first page in place and adds nothing to the history.
    tap({100, 50});
    EXPECT_THAT(settle(), ElementsAre("asked " + Site + "a/missing", "failed " + Site + "a/missing"));
    EXPECT_FALSE(view->canGoBack());

    tap({100, 150});
    settle();
    EXPECT_THAT(view->getText(), HasSubstr("second page"));

    view->goBack();
    EXPECT_THAT(settle(), ElementsAre("loaded " + Site + "a/"));
    EXPECT_FALSE(view->canGoBack());
}

TEST_F(WebViewThreads, ADragScrollsAndIsNoTap) {
    settle();
    dragUp(150);
    EXPECT_THAT(settle(), ElementsAre());
    // After scrolling by 150 this point is 100 + 150 = 250 down the page, in the third link. The
    // refused address brings neither a load nor a failure.
    tap({100, 100});
    EXPECT_THAT(settle(), ElementsAre("asked mailto:x@y.invalid"));

    // The page is 3 * 100 + 300 = 600 high and the view 200, so the offset stops at 400 however
    // far the finger goes.
    dragUp(900);
    EXPECT_EQ(view->getScrollOffset(), 400);
}

TEST_F(WebViewThreads, AnAnswerForAViewThatIsGoneIsDropped) {
    // The load from the constructor is still open here. Removing the view and draining the pool
    // gives up its references before the answer is handled.
    view->removeFromParent();
    AutoreleasePool::drain();
    EXPECT_THAT(settle(), ElementsAre());
}

using WebViewPixels = WebViewThreads;

TEST_F(WebViewPixels, ShowsStylesAndPicturesAcrossItsTiles) {
    settle();
    // Scrolled by 200, the view shows the third link in its upper half and the start of the blue
    // picture in its lower half.
    dragUp(200);
    // Takes in 20 rows above the view, where the red second link would show if drawing were not
    // cut off at the edge.
    const Image shown = renderToImage(*view, {0, 0, 200, 220});
    EXPECT_THAT(pixelAt(shown, 150, 150), IsColor(Color4{255, 0, 0}));
    EXPECT_THAT(pixelAt(shown, 100, 50), IsColor(Color4{0, 0, 255}));
    EXPECT_THAT(pixelAt(shown, 100, 210), testing::Not(IsColor(Color4{255, 0, 0})));
}

TEST_F(WebViewPixels, AnOutlineOfOneColourFollowsTheRoundedCorners) {
    settle();
    view->loadUrl(Site + "plate/");
    settle();
    // y is up: the view's top row is 199, and the plate with its thicker lower side is 116 high.
    const Image shown = renderToImage(*view, {0, 0, 200, 200});
    const Color4 outline{0, 0, 255};
    // The first two points lie in opposite corners, outside the radius of 30. The bottom row of
    // the plate is 199 - 115 = 84, so row 90 is within the lower side of 12.
    EXPECT_THAT(pixelAt(shown, 1, 198), testing::Not(IsColor(outline)));
    EXPECT_THAT(pixelAt(shown, 198, 86), testing::Not(IsColor(outline)));
    EXPECT_THAT(pixelAt(shown, 100, 197), IsColor(outline));
    EXPECT_THAT(pixelAt(shown, 100, 90), IsColor(outline));
    EXPECT_THAT(pixelAt(shown, 2, 150), IsColor(outline));
    EXPECT_THAT(pixelAt(shown, 100, 150), IsColor(Color4{255, 0, 0}));
}

}  // namespace
