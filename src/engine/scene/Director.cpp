/*
 * Drives the frames and the change from one scene to the next. A requested scene waits in pending_
 * until step() has run the scheduler, then replaces the running one at once or through a
 * FadeTransition, which stands in as the running scene until the fade ends. Drawing and event
 * dispatch both start from the running scene and the overlay.
 */
#include "engine/scene/Director.h"

#include "engine/scene/FadeTransition.h"

namespace engine {
namespace {

FadeTransition* asFade(Scene* scene) {
    return dynamic_cast<FadeTransition*>(scene);
}

void retire(Scene* scene) {
    if (scene) {
        scene->onExit();
        scene->cleanup();
    }
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: worker threads may still post to its scheduler while the process exits.
    static auto* const instance = new Director;
    return *instance;
}

Director::Director() : dispatcher_([this] { return getListeningRoots(); }), overlay_(makeRef<Node>()) {
    overlay_->onEnter();
}

std::vector<Node*> Director::getListeningRoots() const {
    std::vector<Node*> roots{overlay_};
    if (runningScene_) {
        const FadeTransition* fade = asFade(runningScene_);
        roots.push_back(fade ? fade->getIncoming() : runningScene_.get());
    }
    return roots;
}

// A second request before the change takes the place of the first, and a null scene is ignored.
void Director::replaceScene(Scene* scene, float fadeSeconds, Color3 fadeColor) {
    if (scene) {
        pending_ = {scene, fadeSeconds, fadeColor};
    }
}

void Director::step(float dt) {
    if (!animating_) {
        return;
    }
    scheduler_.tick(dt);
    // A fade that ended in this tick is closed first, so a scene waiting behind it can start in
    // the same frame.
    if (const FadeTransition* fade = asFade(runningScene_); fade && fade->isFinished()) {
        finishFade();
    }
    if (pending_ && !asFade(runningScene_)) {
        // Emptied before the call, so that a scene requested from an entry or exit hook is kept
        // for a later frame.
        beginReplacement(*std::exchange(pending_, std::nullopt));
    }
    AutoreleasePool::drain();
}

void Director::beginReplacement(const Replacement& replacement) {
    dispatcher_.cancelAllTouches();
    if (replacement.fadeSeconds > 0) {
        dispatcher_.setInputEnabled(false);
        runningScene_ =
            create<FadeTransition>(runningScene_, replacement.scene, replacement.fadeSeconds, replacement.fadeColor);
        runningScene_->onEnter();
        // The transition does not hold the two scenes as children, so its own onEnter() does not
        // reach them.
        replacement.scene->onEnter();
    } else {
        retire(runningScene_);
        runningScene_ = replacement.scene;
        runningScene_->onEnter();
        announceRunningScene();
    }
}

void Director::finishFade() {
    // Keeps the transition alive while runningScene_ is pointed at the incoming scene.
    RefPtr<FadeTransition> fade = asFade(runningScene_);
    retire(fade->getOutgoing());
    retire(fade);
    runningScene_ = fade->getIncoming();
    fade.reset();
    dispatcher_.setInputEnabled(true);
    announceRunningScene();
}

void Director::announceRunningScene() {
    runningScene_->onEnterTransitionDidFinish();
    dispatcher_.dispatchCustomEvent(NewRunningSceneEvent);
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_) {
        runningScene_->visit(renderer, {});
    }
    overlay_->visit(renderer, {});
}

void Director::shutdown() {
    dispatcher_.cancelAllTouches();
    dispatcher_.setInputEnabled(true);
    pending_.reset();
    // In mid-fade both scenes are on stage and are retired by hand; the transition itself follows
    // below.
    if (const FadeTransition* fade = asFade(runningScene_)) {
        retire(fade->getOutgoing());
        retire(fade->getIncoming());
    }
    retire(runningScene_);
    runningScene_.reset();
    overlay_->removeAllChildren();
    scheduler_.clear();
    AutoreleasePool::drain();
    animating_ = true;
    ended_ = false;
}

}  // namespace engine
