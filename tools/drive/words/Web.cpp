// The words for web pages, whose texts are no labels.

#include "drive/Word.h"
#include "engine/web/WebView.h"
#include "ui/web/WebDialog.h"

namespace drive {
namespace {

constexpr double PatienceSeconds = 5;

const Word openPage("open-page", [](Phone&, const Line& line) { WebDialog::show(line.text(0), false); });

// Looks at the screen anew on each call, and only at the front view. A page that is still fading
// in does not count, even if its text is there already. The test for an empty list has to come
// before front().
const Word untilPage("until-page", [](Phone& phone, const Line& line) {
    const auto isShown = [&] {
        const auto views = Screen().visible<engine::WebView>();
        return !views.empty() && views.front()->getDisplayedOpacity() == UINT8_MAX &&
               views.front()->getText().find(line.rest()) != std::string::npos;
    };
    phone.await("a page with " + line.rest(), isShown, PatienceSeconds);
});

}  // namespace
}  // namespace drive
