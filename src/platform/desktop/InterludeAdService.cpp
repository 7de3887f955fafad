/*
 * Plays an Interlude over the game where a rewarded video would run. A load only sets flags, a
 * showing spends the ready flag and puts a new node in the director's overlay, and the queries
 * afterwards read their answers from that node. The reference held here keeps it readable after it
 * has removed itself.
 */
#include "platform/desktop/InterludeAdService.h"

#include "engine/scene/Director.h"
#include "platform/desktop/Interlude.h"

namespace platform {
namespace {

/// There is nothing to download, so a load succeeds at once.
class InterludeVideo final : public RewardedVideoAdImpl {
public:
    void loadAd(const std::string&) override { ready_ = loaded_ = true; }

    void showAd() override {
        // A call during a showing changes nothing, so the ready flag of a further load is kept.
        if (interlude_ && !interlude_->isOver()) {
            return;
        }
        interlude_ = std::exchange(ready_, false) ? engine::create<Interlude>() : nullptr;
        engine::Director::getInstance().getOverlay().addChild(interlude_);
    }

    bool isReady() override { return ready_ || (interlude_ && !interlude_->isOver()); }
    // A showing cut short after 3 of its 5 seconds counts as shown, but not as rewarded.
    bool isRewarded() override { return interlude_ && interlude_->wasWatched(); }
    bool isLoadingAdSucceeded() override { return loaded_; }
    bool isShowingAdSucceeded() override { return interlude_ && interlude_->isOver(); }
    std::int64_t getLastErrorCodeForShowingAd() override { return interlude_ ? 0 : NotLoadedError; }

private:
    static constexpr std::int64_t NotLoadedError = 1;

    bool loaded_ = false;
    bool ready_ = false;
    engine::RefPtr<Interlude> interlude_;  ///< the latest showing
};

}  // namespace

std::unique_ptr<RewardedVideoAdImpl> InterludeAdService::createRewardedVideo() {
    return std::make_unique<InterludeVideo>();
}

}  // namespace platform
