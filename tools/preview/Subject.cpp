/*
 * Resolves asset names to files and turns each file into captioned nodes that stand still at a
 * chosen moment. Layouts and particle effects get a new node for every still, which is run on the
 * director's overlay up to its frame and then taken off; a picture needs no playing. Since all
 * stills share the one director, each is finished before the next starts. An asset that cannot be
 * created gives a subject without stills rather than an exception.
 */
#include "preview/Subject.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "animation/AnimationSpriteNode.h"
#include "animation/particles/EffectFactory.h"
#include "animation/player/AnimationSpritePlayer.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "foundation/text/LocalizeManager.h"

namespace preview {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr float FramesPerSecond = AnimationSpritePlayer::FramesPerSecond;
constexpr int StepsPerFrame = 2;
/// Layouts that are written inside another's part are seen there.
constexpr char InlineLayoutPrefix = '_';
// Tried in this order, and the first hit wins. The empty root comes first, so a full asset path is
// taken as it stands.
constexpr std::string_view Roots[] = {"", "gr/anim/", "gr/img/", "gr/anim/effect/"};
// The order settles which file a bare name means: a layout or an effect goes before a picture of
// the same name.
constexpr std::string_view Extensions[] = {".bin", ".bef", ".webp", ".png"};
// In order of preference; chooseAnimations takes the first that the layout has.
constexpr std::string_view RestingAnimations[] = {"normal", "wait", "enter", "off"};

/// Lets the node live through the frames as in the game, nested files and particles included.
RefPtr<Node> play(RefPtr<Node> node, int frames) {
    Director& director = Director::getInstance();
    director.getOverlay().addChild(node);
    // An animation spends its first update standing at frame 0.
    for (int step = 0; step <= frames * StepsPerFrame; ++step) {
        // Frame 3 takes steps 0 to 6: the first does not move the animation, and the other six of
        // half a frame each make 3 frames. Frame 0 still gets its one step.
        director.step(1 / (FramesPerSecond * StepsPerFrame));
    }
    // Off the overlay, or it would go on playing while the next still is made. The RefPtr keeps
    // the node alive after that.
    node->removeFromParent(false);
    return node;
}

// Frames that were asked for are taken as they are, even beyond the last; first and last only
// shape the strip.
std::vector<int> chooseFrames(const Poses& poses, int first, int last) {
    std::vector<int> frames = poses.frames;
    for (int left = poses.frames.empty() ? poses.strip : 0; left > 0; --left) {
        // From 0 to 40, a strip of 5 gives 0, 10, 20, 30 and 40. A strip of 1 gives just the last
        // frame, and there the maximum prevents a division by zero.
        frames.push_back(last - (last - first) * (left - 1) / std::max(poses.strip - 1, 1));
    }
    return frames;
}

std::vector<std::string> chooseAnimations(const Poses& poses, const AnimationSpriteNode& node) {
    if (poses.animations.empty()) {
        const auto* resting =
            std::ranges::find_if(RestingAnimations, [&](auto name) { return node.hasAnimation(name); });
        // Without any of the resting animations, the one that the new layout already has is shown.
        return {std::string(resting != std::end(RestingAnimations) ? *resting : node.getCurrentAnimationName())};
    }
    // Only the first name is compared, so "all" further back is taken for the name of an
    // animation.
    if (poses.animations.front() == Poses::AllAnimations) {
        const std::vector<std::string_view> names = node.getPlayer().getAnimationNames();
        return {names.begin(), names.end()};
    }
    return poses.animations;
}

AnimationSpriteNode* startLayout(const std::string& path, const std::string& animation, const Poses& poses) {
    AnimationSpriteNode* node = AnimationSpriteNode::create(path, animation);
    if (!poses.textures.empty()) {
        for (const auto& [name, replacement] : poses.textures) {
            // A replacement is looked up like a name on the command line. A folder stands for its
            // first file, and a name that leads nowhere throws.
            node->replaceTexture(name, findAssets(replacement).front());
        }
        // Starts the animation over once all the replacements are in place.
        node->setAnimation(animation);
    }
    return node;
}

Subject loadLayout(const std::string& path, const std::string& name, const Poses& poses) {
    Subject subject;
    // Serves only to read names and lengths; the stills are made from nodes of their own.
    const RefPtr<AnimationSpriteNode> layout = AnimationSpriteNode::create(path);
    if (!layout) {
        return subject;
    }
    for (const std::string& animation : chooseAnimations(poses, *layout)) {
        // An unknown name is passed over without an error, so that one name can be asked of
        // several layouts of which only some have it.
        if (!layout->setAnimation(animation)) {
            continue;
        }
        // Frames count from 0, so 24 of them end at 23. Rounding keeps a length that falls just
        // short of a whole frame in floating point from losing one.
        const int last = static_cast<int>(std::lround(layout->getCurrentAnimationLengthInSec() * FramesPerSecond)) - 1;
        for (const int frame : chooseFrames(poses, 0, std::max(last, 0))) {
            subject.stills.push_back(
                {fmt::format("{}\n{} @{}", name, animation, frame), play(startLayout(path, animation, poses), frame)});
        }
    }
    return subject;
}

Subject loadParticles(const std::string& path, const std::string& name, const Poses& poses) {
    const auto create = [&] {
        return EffectFactory::createParticleFromFile(path, EffectFactory::EffectPositionType::Grouped, true);
    };
    Subject subject;
    const auto* sample = create();
    if (sample == nullptr) {
        return subject;
    }
    // The last moment is the fullest that an endless effect gets, and for a burst the one before it fades.
    const rktlib::mod::EmitterParams& emitter = sample->getEmitter();
    // An endless effect with a life of 2 seconds is shown up to 3. A burst of 1 second with the
    // same life is shown up to 1 + 2 / 2 = 2.
    const float seconds = sample->isEndless() ? emitter.life.base * 1.5f : emitter.duration + emitter.life.base / 2;
    const int last = static_cast<int>(seconds * FramesPerSecond);
    // The strip starts one share in rather than at 0, where little has been emitted yet: for a
    // last frame of 60, a strip of 3 shows 20, 40 and 60. The strip has to be at least 1.
    for (const int frame : chooseFrames(poses, last / poses.strip, last)) {
        auto* system = create();
        // Otherwise an effect that ends before its frame could leave the overlay on its own.
        system->setAutoRemoveOnFinish(false);
        system->start();
        subject.stills.push_back({fmt::format("{}\n@{}", name, frame), play(system, frame)});
    }
    return subject;
}

Subject loadPicture(const std::string& path, const std::string& name) {
    // The path depends on the current language, which therefore has to be set before loading.
    Sprite* sprite = Sprite::create(LocalizeManager::getInstance().getLocalizedFilePath(path));
    if (sprite == nullptr) {
        return {};
    }
    const Size size = sprite->getContentSize();
    return {{{fmt::format("{}\n{} x {}", name, size.width, size.height), sprite}}};
}

/// Its layouts and effects; its pictures only when it has neither, since they would be the atlases of those.
std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> played;
    std::vector<std::string> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::fullPath(folder))) {
        // Built from the folder as given, not from the full path, so the result is again an asset
        // path that can be loaded.
        const std::string path = (fs::path(folder) / entry.path().filename()).string();
        if (entry.path().filename().string().starts_with(InlineLayoutPrefix)) {
            continue;
        }
        if (path.ends_with(".bin") || path.ends_with(".bef")) {
            played.push_back(path);
        } else if (path.ends_with(".webp") || path.ends_with(".png")) {
            pictures.push_back(path);
        }
    }
    std::vector<std::string>& found = played.empty() ? pictures : played;
    // A directory is read in no particular order; sorting keeps the sheet the same from run to
    // run.
    std::ranges::sort(found);
    return found;
}

}  // namespace

Subject Subject::load(const std::string& assetPath, const Poses& poses) {
    const std::string name = fs::path(assetPath).stem().string();
    if (assetPath.ends_with(".bin")) {
        return loadLayout(assetPath, name, poses);
    }
    return assetPath.ends_with(".bef") ? loadParticles(assetPath, name, poses) : loadPicture(assetPath, name);
}

// Goes through one root completely before the next: the exact file, then the folder, then the name
// with each extension. A folder with nothing to show does not end the search.
std::vector<std::string> findAssets(const std::string& name) {
    for (const std::string_view root : Roots) {
        const std::string path = std::string(root) + name;
        if (fs::is_regular_file(Files::fullPath(path))) {
            return {path};
        }
        if (fs::is_directory(Files::fullPath(path))) {
            if (std::vector<std::string> listed = listFolder(path); !listed.empty()) {
                return listed;
            }
        }
        for (const std::string_view extension : Extensions) {
            if (Files::exists(path + std::string(extension))) {
                return {path + std::string(extension)};
            }
        }
    }
    throw std::runtime_error(fmt::format("Nothing to show for \"{}\" in {}", name, Files::getAssetDirectory()));
}

}  // namespace preview
