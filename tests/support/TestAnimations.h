#pragma once

#include <map>
#include <string>
#include <vector>

class TestGame;

/// One part of a hand-made animation file. The texts are fields in FlatBuffers' relaxed JSON.
struct TestPart {
    std::string name;
    std::string node;  ///< of its NodeDef, as in "type: Sprite, parent: 1"; the first part is the root
    std::string base;  ///< of its PartBase in every animation; scales and opacity are 1 unless named
};

struct TestAnimation {
    std::string name;
    int frameCount = 1;
    std::map<std::string, std::string> channels;  ///< by part name: its Attributes, separated by commas
    std::string loopMode = "Once";
};

struct TestAnimationFile {
    std::vector<TestPart> parts;
    std::vector<TestAnimation> animations = {{"normal"}};
    std::vector<std::string> strings;
    std::string boundingBox = "x: -16, y: -16, width: 32, height: 32";  ///< what getSize() reports
};

/// Writes the file and, beside it, "atlas.png" of 64 by 32 points, red on the left and green on the right. Cell 0
/// (exported as 100) is the red square about its middle; cell 1 (101) is green, 32 by 16, and stands on its origin.
void writeAnimation(TestGame& game, const std::string& path, const TestAnimationFile& file);

/// Writes a particle file of white particles that show the red square of that atlas. `fields` are those of
/// ParticleEffectDef that matter to the test.
void writeParticles(TestGame& game, const std::string& path, const std::string& fields);

/// A channel of floats with one interpolation, as in floatChannel("PositionX", "0, 10", "0, 100").
std::string floatChannel(const std::string& kind, const std::string& keys, const std::string& values,
                         const std::string& interpolation = "type: Linear");
