/*
 * Reads the command line into a request, loads every asset it names and draws them all on one
 * sheet. Loading depends on global state, so the language and the preloaded effects are set up
 * before the first asset; the asset folder is set even earlier, while the options are parsed. Once
 * parsing has succeeded, the exit code is 1 if an exception was caught or a content fault was
 * observed, so a sheet can have been written all the same.
 */
#include <filesystem>
#include <regex>

#include <CLI/CLI.hpp>

#include "animation/effects/EffectCache.h"
#include "engine/base/Entropy.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "foundation/text/LocalizeManager.h"
#include "preview/Sheet.h"

namespace {

using LangType = LocalizeManager::LangType;

// Also the list of values that --lang accepts, which is why the lookup in run finds its key.
const std::map<std::string, LangType> Languages = {
    {"ja", LangType::Japanese}, {"zhtw", LangType::TraditionalChinese}, {"en", LangType::English}};

struct Request {
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string language = "en";
    preview::Poses poses;
    preview::SheetOptions sheet;
};

engine::Color4 parseColor(const std::string& text) {
    if (!std::regex_match(text, std::regex("#?[0-9a-fA-F]{6}"))) {
        throw CLI::ValidationError("--background", "expected six hexadecimal digits");
    }
    // The last six characters leave out a leading "#". For fff3dc the shifts give ff, f3 and dc,
    // as each cast keeps only the lowest 8 bits.
    const auto rgb = std::stoul(text.substr(text.size() - 6), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// The options write into the request through references, so it has to outlive the parsing.
void describeOptions(CLI::App& app, Request& request) {
    preview::Poses& poses = request.poses;
    preview::SheetOptions& sheet = request.sheet;
    app.add_option("assets", request.names, "Layouts, effects, pictures or folders: common/finger_down, effect, ...")
        ->required();
    app.add_option("-o,--output", request.output, "The PNG file to write")->capture_default_str();
    // Without extra arguments, the option takes a single word, split at its commas. An asset name
    // that follows is then not mistaken for another animation.
    app.add_option("-a,--animation", poses.animations, "Names, or \"all\"")->delimiter(',')->allow_extra_args(false);
    app.add_option("-f,--frame", poses.frames, "Frames, as in 0,4,8; the last one unless given")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Range(0, 65535));
    // The lower bound matters to loadParticles, which divides by the strip.
    app.add_option("--strip", poses.strip, "This many frames, evenly spread")->check(CLI::Range(1, 100));
    app.add_option_function<std::pair<std::string, std::string>>(
           "--texture", [&](const auto& replacement) { poses.textures.insert(replacement); },
           "NAME=PICTURE: replace a texture of the layout")
        ->delimiter('=');
    app.add_option("--lang", request.language)->check(CLI::IsMember(Languages))->capture_default_str();
    app.add_flag("--outlines", sheet.outlines,
                 "Mark text boxes (pink), placeholders (blue) and touchable parts (green)");
    app.add_option_function<std::string>(
        "--background", [&](const std::string& text) { sheet.background = parseColor(text); }, "As in fff3dc");
    app.add_option("--scale", sheet.scale, "Pixels to a point")->check(CLI::Range(0.05, 16.0));
    // Takes x, y, width and height. The example is centred on the origin: it runs from -320 to
    // -320 + 640 = 320.
    app.add_option_function<std::array<float, 4>>(
           "--area",
           [&](const auto& area) {
               sheet.area = engine::Rect{area[0], area[1], area[2], area[3]};
           },
           "The part to show, as in --area=-320,-568,640,1136")
        ->delimiter(',');
    app.add_option("--cell", sheet.cellSize, "Pixels for each of several stills")->check(CLI::Range(16, 4096));
    app.add_option("--columns", sheet.columns)->check(CLI::PositiveNumber);
    app.add_option_function<std::string>("--asset-folder", engine::Files::setAssetDirectory,
                                         "Another than this build's");
}

void run(const Request& request) {
    // A fixed value, set before anything is loaded, so that effects that draw on it look the same
    // in each run.
    engine::Entropy::replay(1);
    LocalizeManager::getInstance().setLangType(Languages.at(request.language));
    // An asset folder need not have the list, and its pictures and layouts can be shown without
    // it.
    if (engine::Files::exists(EffectCache::EffectListPath)) {
        EffectCache::getInstance().preloadEffects();
    }
    std::vector<preview::Subject> subjects;
    for (const std::string& name : request.names) {
        // Each path becomes a subject of its own, so the files of a folder are framed and scaled
        // one by one. A name without a match throws and ends the run before a sheet is written.
        for (const std::string& path : preview::findAssets(name)) {
            subjects.push_back(preview::Subject::load(path, request.poses));
        }
    }
    preview::writeSheet(subjects, request.sheet, std::filesystem::absolute(request.output));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws baked layouts, effects and pictures into a PNG file with the game's renderer.");
    Request request;
    describeOptions(app, request);
    CLI11_PARSE(app, argc, argv);

    // Static, so that the observer can set it without capturing anything.
    static bool failed = false;
    engine::log::setContentFaultObserver([](const std::string&) { failed = true; });
    try {
        run(request);
    } catch (const std::exception& error) {
        engine::log::error("{}", error.what());
        failed = true;
    }
    // Reached after a failure too. The subjects belong to run, so their nodes have been released
    // by now.
    engine::Director::getInstance().shutdown();
    return failed ? 1 : 0;
}
