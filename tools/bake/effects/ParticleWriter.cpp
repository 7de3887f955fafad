/*
 * Turns one emitter description into a finished particle buffer. Most settings are ranges that the
 * format stores as a middle and a spread, and a table pairs each such key with its two setters.
 * Keys, life and emission are checked before the buffer is begun, since the particle count depends
 * on the longest life.
 */
#include "bake/effects/ParticleWriter.h"

#include <array>
#include <cmath>
#include <regex>

#include "schemas/ParticleEffect_generated.h"

namespace bake {
namespace {

// Stands for a missing `duration`; readEmission compares against it, so an explicit -1 means the
// same.
constexpr float Endless = -1;
constexpr float KeepSize = -1;
// Limits both the size of a burst and the particles that a steady rate can keep alive.
constexpr int MostParticles = 2000;
/// Short enough for the first frame to owe the whole burst at any frame rate.
constexpr float BurstSeconds = 0.001f;

// Two ends of a value, stored by the format as middle and spread: 2 and 6 become 4 and 2. The ends
// may come in either order, which colours need, because one channel may rise while another falls.
struct Range {
    float low = 0;
    float high = 0;

    float middle() const { return (low + high) / 2; }
    float spread() const { return std::abs(high - low) / 2; }
};

struct Emission {
    int maxParticles = 0;
    float rate = 0;
    float duration = 0;
};

/// A number, or [lowest, highest].
Range readRange(const Yaml& source, std::string_view key, float fallback) {
    const Pair pair = Pair::read(source, key, {fallback, fallback});
    return {static_cast<float>(pair.x), static_cast<float>(pair.y)};
}

ParticleVector readVector(const Yaml& source, std::string_view key, double scale = 1) {
    const Pair pair = Pair::read(source, key, {});
    return {static_cast<float>(pair.x * scale), static_cast<float>(pair.y * scale)};
}

float readChannel(const Yaml& color, int channel) {
    // The check also guarantees that std::stoi below finds two hex digits for each of the four
    // channels.
    static const std::regex Form("#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?");
    if (!std::regex_match(color.string(), Form)) {
        color.fail("expected a colour such as \"#ffd24d\" or \"#ffd24d80\"");
    }
    // The added "ff" serves as alpha when only six digits are given: for channel 3, "#ffd24d"
    // yields "ff", or 1, while "#ffd24d80" yields its own "80", or 128 / 255.
    return static_cast<float>(std::stoi((color.string() + "ff").substr(1 + 2 * channel, 2), nullptr, 16)) / 255;
}

/// The middle and the spread of a colour, or of two between which each channel varies. White when absent.
std::pair<ParticleColor, ParticleColor> readColor(const Yaml& source) {
    const std::vector<Yaml> ends = source.oneOrMany();
    if (ends.size() > 2) {
        source.fail("expected one colour or two");
    }
    std::array<Range, 4> rgba;
    for (int channel = 0; Range & range : rgba) {
        // With a single colour, front and back are the same element, so the spread is 0.
        range =
            ends.empty() ? Range{1, 1} : Range{readChannel(ends.front(), channel), readChannel(ends.back(), channel)};
        ++channel;
    }
    const auto& [r, g, b, a] = rgba;
    return {{r.middle(), g.middle(), b.middle(), a.middle()}, {r.spread(), g.spread(), b.spread(), a.spread()}};
}

Emission readEmission(const Yaml& source, const Range& life) {
    // The first test fires when both keys or neither are present; the second keeps `duration` away
    // from bursts.
    if (source.has("burst") == source.has("rate") || (source.has("burst") && source.has("duration"))) {
        source.fail("an emitter has either a 'burst', or a 'rate' and perhaps a 'duration'");
    }
    if (const Yaml burst = source.find("burst")) {
        const int count = static_cast<int>(burst.integer(1, MostParticles));
        // A burst of 50 becomes a rate of 50000 per second with a duration of 0.
        return {count, static_cast<float>(count) / BurstSeconds, 0};
    }
    const float rate = source["rate"].as<float>();
    const float duration = source.get("duration", Endless);
    // Particles pile up until the first ones die or the emitter stops, whichever is sooner. A rate
    // of 20 with lives up to 1.5 needs 30 + 1 when endless, but 10 + 1 with a duration of 0.5.
    const float needed = std::ceil(rate * (duration == Endless ? life.high : std::min(duration, life.high))) + 1;
    // Written as a negated condition so that NaN fails too. `needed > 1` also turns away a
    // duration of 0 and negative ones other than Endless. The upper limit keeps the cast to int
    // below in range.
    if (!(rate > 0 && needed > 1 && needed <= MostParticles)) {
        source["rate"].fail("the rate must keep between 1 and {} particles alive", MostParticles);
    }
    return {static_cast<int>(needed), rate, duration};
}

void addMotion(ParticleEffectDefBuilder& def, const Yaml& source) {
    const ParticleVector position = readVector(source, "at");
    // `area` is the full extent around `at`, and the format wants the distance to either side, so
    // 40 by 20 is stored as 20 and 10.
    const ParticleVector positionVar = readVector(source, "area", 0.5);
    const ParticleVector gravity = readVector(source, "gravity");
    def.add_position(&position);
    def.add_positionVar(&positionVar);
    def.add_gravity(&gravity);
    def.add_rotationIsDir(source.get("aim", false));
}

void addColors(ParticleEffectDefBuilder& def, const Yaml& source) {
    const auto [start, startVar] = readColor(source.find("color"));
    // Without `endColor` the start colour is used again, so the particle doesn't drift towards
    // white.
    const auto [end, endVar] = readColor(source.find(source.has("endColor") ? "endColor" : "color"));
    def.add_startColor(&start);
    def.add_startColorVar(&startVar);
    def.add_endColor(&end);
    def.add_endColorVar(&endVar);
    def.add_blendAdditive(source.get("glow", false));
    def.add_fadeEnabled(source.has("fadeIn") || source.has("fadeOut"));
    def.add_fadeInRatio(source.get("fadeIn", 0.f));
    // `fadeOut` is the share of the life spent fading, but the file stores where fading begins:
    // 0.25 becomes 0.75, and no key gives 1.
    def.add_fadeOutRatio(1 - source.get("fadeOut", 0.f));
}

using Def = ParticleEffectDefBuilder;

struct RangeField {
    std::string_view key;
    float fallback;
    void (Def::*addMiddle)(float);
    void (Def::*addSpread)(float);
};

// A new row is enough to add a ranged setting, since writeParticles takes both the allowed keys
// and the setters from here.
constexpr RangeField RangeFields[] = {
    {"life", 0, &Def::add_life, &Def::add_lifeVar},
    {"speed", 0, &Def::add_speed, &Def::add_speedVar},
    {"angle", 90, &Def::add_angle, &Def::add_angleVar},
    {"swirl", 0, &Def::add_tangentialAccel, &Def::add_tangentialAccelVar},
    {"rotate", 0, &Def::add_startSpin, &Def::add_startSpinVar},
    {"spin", 0, &Def::add_endSpin, &Def::add_endSpinVar},
    {"scale", 1, &Def::add_startSize, &Def::add_startSizeVar},
    {"endScale", KeepSize, &Def::add_endSize, &Def::add_endSizeVar},
};

}  // namespace

flatbuffers::FlatBufferBuilder writeParticles(const Yaml& source, const std::string& texture, const Box& rect) {
    std::vector<std::string_view> keys = {"picture", "space", "burst", "rate",     "duration", "at",     "area",
                                          "gravity", "aim",   "color", "endColor", "glow",     "fadeIn", "fadeOut"};
    std::ranges::transform(RangeFields, std::back_inserter(keys), &RangeField::key);
    source.allowKeys(keys);
    const Range life = readRange(source, "life", 0);
    // The fallback of 0 makes a missing life fail here as well. Other ranges may be given in
    // reverse, but readEmission takes `high` as the longest life.
    if (life.low <= 0 || life.high < life.low) {
        source["life"].fail("a life is a time above 0, or [shortest, longest]");
    }
    const Emission emission = readEmission(source, life);

    flatbuffers::FlatBufferBuilder builder;
    const ParticleRect shown(rect.x, rect.y, rect.width, rect.height);
    // FlatBuffers can't build one table inside another, so the texture must be complete before
    // `def` opens its table.
    const auto textureDef = CreateParticleTextureDefDirect(builder, texture.c_str(), &shown);
    Def def(builder);
    def.add_texture(textureDef);
    def.add_maxParticles(emission.maxParticles);
    def.add_emissionRate(emission.rate);
    def.add_duration(emission.duration);
    for (const RangeField& field : RangeFields) {
        const Range range = readRange(source, field.key, field.fallback);
        (def.*field.addMiddle)(range.middle());
        (def.*field.addSpread)(range.spread());
    }
    addMotion(def, source);
    addColors(def, source);
    builder.Finish(def.Finish());
    return builder;
}

}  // namespace bake
