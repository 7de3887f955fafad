/*
 * Puts together animation and particle files from snippets of relaxed JSON. A test gives only the
 * fields it cares about, `table` adds defaults for the others, and TestGame turns the finished
 * text into a binary asset. Each writer also puts the atlas into the same directory and clears the
 * matching asset cache.
 */
#include "support/TestAnimations.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "animation/AssetPath.h"
#include "animation/CheckedAsset.h"
#include "engine/render/Image.h"
#include "support/TestGame.h"

namespace {

constexpr const char* TextureData = R"({
    textureNames: ["atlas.png"], textureInfos: [{size: {width: 64, height: 32}}],
    cells: [{texture: 0, originX: 0, originY: 0, x: 0, y: 0, width: 32, height: 32},
            {texture: 0, originX: 0, originY: -0.5, x: 32, y: 0, width: 32, height: 16}]})";

/// A table of the given fields and of those defaults that they do not name.
std::string table(const std::string& fields, const std::map<std::string, std::string>& defaults) {
    std::string json = "{";
    for (const auto& [name, value] : defaults) {
        // The leading space and the colon make this match whole names, so "startColorVar:" does
        // not count as "startColor". The fields therefore need a space before each later name and
        // the colon right behind it.
        if ((" " + fields).find(" " + name + ":") == std::string::npos) {
            json += fmt::format("{}: {}, ", name, value);
        }
    }
    // With no fields, this leaves a comma before the closing brace. The relaxed JSON parser
    // accepts that, and the lists built below rely on it too.
    return json + fields + "}";
}

void writeAtlas(TestGame& game, const std::string& directory) {
    // Has 128 by 64 pixels for the 64 by 32 points named in TextureData, so two pixels to a point.
    engine::Image atlas({128, 64}, {255, 0, 0, 255});
    for (int row = 0; row < 64; ++row) {
        std::fill_n(&atlas.at(64, row), 64, engine::Color4{0, 255, 0, 255});
    }
    game.writeAsset(directory + "atlas.png", atlas.encodePng());
}

std::string toJson(const TestAnimation& animation, const std::vector<TestPart>& parts) {
    std::string entries;
    for (const TestPart& part : parts) {
        // A part that the animation has no channels for still gets an entry, with its base values
        // alone.
        const auto channels = animation.channels.find(part.name);
        entries +=
            fmt::format("{{base: {}, {}}},", table(part.base, {{"scaleX", "1"}, {"scaleY", "1"}, {"opacity", "1"}}),
                        channels != animation.channels.end() ? "attributes: [" + channels->second + "]" : "");
    }
    return fmt::format(R"({{name: "{}", loopMode: {}, frameCount: {}, parts: [{}]}},)", animation.name,
                       animation.loopMode, animation.frameCount, entries);
}

}  // namespace

void writeAnimation(TestGame& game, const std::string& path, const TestAnimationFile& file) {
    // The parser sorts the keyed lists itself.
    std::string nodes;
    std::string names;
    for (int index = 0; const TestPart& part : file.parts) {
        const auto rank =
            std::ranges::count_if(file.parts, [&](const TestPart& other) { return other.name < part.name; });
        // `nameIndex` must point into the list of names as sorted, so it counts the names that
        // come before this one. For the parts "root" and "arm", "root" gets 1 and "arm" gets 0.
        // The first part gets the parent -1 and the others 0, unless their own text names one.
        nodes += table(part.node, {{"nameIndex", std::to_string(rank)}, {"parent", index == 0 ? "-1" : "0"}}) + ",";
        // The id keeps the order in which the test listed the parts, whatever the sorting does.
        // The index moves on only here, after the parent above has been chosen.
        names += fmt::format(R"({{name: "{}", id: {}}},)", part.name, index++);
    }
    std::string animations;
    for (const TestAnimation& animation : file.animations) {
        animations += toJson(animation, file.parts);
    }
    // fmt prints the vector of strings as a bracketed list with quotes, which is already valid
    // JSON.
    game.set(path, "AnimationFile.fbs",
             fmt::format("{{nodeTree: {{nodes: [{}]}}, nodeNames: [{}], animations: [{}], strings: {}, textureData: {},"
                         "boundingBox: {{{}}}, exportedCells: [{{id: 100, cell: 0}}, {{id: 101, cell: 1}}]}}",
                         nodes, names, animations, file.strings, TextureData, file.boundingBox));
    writeAtlas(game, directoryOf(path));
    // Without this, a path written twice in one test could still give the animation parsed from
    // the first file.
    AnimationAsset::clearCache();
}

void writeParticles(TestGame& game, const std::string& path, const std::string& fields) {
    const std::string zero = "{x: 0, y: 0}";
    const std::string white = "{r: 1, g: 1, b: 1, a: 1}";
    const std::string exact = "{r: 0, g: 0, b: 0, a: 0}";
    // No variance, so that each particle has precisely the start and end colors given.
    game.set(path, "ParticleEffect.fbs",
             table(fields, {{"texture", R"({file: "atlas.png", rect: {x: 0, y: 0, width: 32, height: 32}})"},
                            {"maxParticles", "100"},
                            {"startSize", "1"},
                            {"endSize", "-1"},
                            {"position", zero},
                            {"positionVar", zero},
                            {"gravity", zero},
                            {"startColor", white},
                            {"endColor", white},
                            {"startColorVar", exact},
                            {"endColorVar", exact}}));
    writeAtlas(game, directoryOf(path));
    ParticleAsset::clearCache();
}

std::string floatChannel(const std::string& kind, const std::string& keys, const std::string& values,
                         const std::string& interpolation) {
    // Makes one copy of the interpolation per key by counting commas: "0, 10" has one comma and
    // gives two.
    const std::vector segments(
        std::ranges::count(keys, ',') + 1,
        table(interpolation, {{"outFrame", "0"}, {"outValue", "0"}, {"inFrame", "0"}, {"inValue", "0"}}));
    return fmt::format("{{kind: {}, keys: [{}], interpolations: [{}], values_type: Float, values: {{values: [{}]}}}}",
                       kind, keys, fmt::join(segments, ","), values);
}
