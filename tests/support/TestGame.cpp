/*
 * Builds a small set of game data for a test and points the engine's file access at it. The
 * constructor converts the miniature JSON files to binary through Codec; later changes read such a
 * file back as JSON, merge the new fields and write it again. All of these end in writeAsset,
 * which also throws away the loaded data, so a change takes effect at the next use.
 */
#include "support/TestGame.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include <flatbuffers/idl.h>
#include <flatbuffers/util.h>
#include <fmt/format.h>
#include <picojson.h>

#include "engine/io/Files.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/data/GenericParameters.h"
#include "foundation/text/StringTableData.h"

namespace fs = std::filesystem;

namespace {

// Comes from the build as a macro, so the source tree has to be there when the tests run.
const fs::path SourceDirectory = FUNGLINGS_SOURCE_DIR;
const fs::path MiniatureDirectory = SourceDirectory / "tests/support/miniature";

/// By the letters that a data file's name begins with.
const std::map<std::string, std::string> Schemas{
    {"bl", "BgmList"},           {"eq", "ItemList"},  {"fd", "Food"},        {"fg", "Fungling"},
    {"gp", "GenericParameters"}, {"hl", "HoplaLink"}, {"il", "ItemList"},    {"ip", "ItemParam"},
    {"ln", "LocalNotification"}, {"md", "Mold"},      {"me", "Medal"},       {"mu", "Museum"},
    {"rp", "RewardPanel"},       {"rw", "Reward"},    {"st", "StringTable"}, {"wl", "ItemList"},
    {"wp", "WoodParam"},         {"ms", "Message"},   {"sc", "Script"},      {"tr", "Tutorial"},
};

// Looks at the file name alone: "gd/st.bin" gives "st" and so "StringTable.fbs". Letters that are
// not in the map throw.
std::string schemaOf(const std::string& path) {
    return Schemas.at(fs::path(path).filename().string().substr(0, 2)) + ".fbs";
}

std::string readText(const fs::path& path) {
    std::string text;
    // `true` asks for binary mode, as this reads the converted files as well as text.
    if (!flatbuffers::LoadFile(path.c_str(), true, &text)) {
        throw std::runtime_error("Cannot read " + path.string());
    }
    return text;
}

/// Converts between JSON and the binary form of one schema.
class Codec {
public:
    explicit Codec(const std::string& schema) {
        parser_.opts.force_defaults = true;  // so that a patch can set a field back to 0
        parser_.builder_.ForceDefaults(true);
        const fs::path path = SourceDirectory / "schemas" / schema;
        const std::string directory = path.parent_path();
        // The parser finds the end of this list by the null pointer.
        const char* includePaths[] = {directory.c_str(), nullptr};
        check(parser_.Parse(readText(path).c_str(), includePaths, path.c_str()));
    }

    // Takes relaxed JSON, with unquoted names and trailing commas. The result is a copy, because
    // the buffer belongs to the parser's builder.
    std::string toBinary(const std::string& json) {
        parser_.opts.strict_json = false;
        check(parser_.ParseJson(json.c_str()));
        return {reinterpret_cast<const char*>(parser_.builder_.GetBufferPointer()), parser_.builder_.GetSize()};
    }

    /// For JSON that names only some fields of its tables.
    picojson::object parsePatch(const std::string& json) {
        // The parser rejects a table that lacks a required field, so the requirement is lifted for
        // this codec. The merged file is still checked in full, because `set` converts it with a
        // new codec.
        for (const auto* table : parser_.structs_.vec) {
            for (auto* field : table->fields.vec) {
                if (field->IsRequired()) {
                    field->presence = flatbuffers::FieldDef::kOptional;
                }
            }
        }
        // The way through binary and back checks the patch against the schema and yields it in the
        // same form as the file's own entries, with only the fields it named.
        return toObject(toBinary(json));
    }

    picojson::object toObject(const std::string& binary) {
        // picojson reads only strict JSON, so the names must come out quoted.
        parser_.opts.strict_json = true;
        std::string json;
        picojson::value value;
        // picojson reports an error as text, so an empty string means success.
        check(flatbuffers::GenerateText(parser_, binary.data(), &json) && picojson::parse(value, json).empty());
        return value.get<picojson::object>();
    }

private:
    void check(bool succeeded) const {
        if (!succeeded) {
            throw std::runtime_error("Bad test data: " + parser_.error_);
        }
    }

    flatbuffers::Parser parser_;
};

// Replaces whole values. A nested table or list in the patch takes the place of the old one and is
// not merged into it.
void overwriteFields(picojson::object& target, const picojson::object& fields) {
    for (const auto& [name, value] : fields) {
        target[name] = value;
    }
}

void mergeEntry(picojson::array& entries, const picojson::value& patch) {
    // The id wins if a patch has both. An id of 0 is found as well, since the codec writes fields
    // even when they equal their default.
    const std::string key = patch.contains("id") ? "id" : "key";
    if (!patch.contains(key)) {
        throw std::runtime_error("A patch needs an id or a key");
    }
    const auto found = std::ranges::find(entries, patch.get(key), [&](const auto& entry) { return entry.get(key); });
    if (found == entries.end()) {
        // An entry that matches none is new, so it must name all the fields that the schema
        // requires.
        entries.push_back(patch);
    } else {
        overwriteFields(found->get<picojson::object>(), patch.get<picojson::object>());
    }
}

}  // namespace

TestGame::TestGame() {
    for (const auto& file : fs::recursive_directory_iterator(MiniatureDirectory)) {
        if (file.path().extension() == ".json") {
            const auto path = "gd" / file.path().lexically_relative(MiniatureDirectory).replace_extension(".bin");
            set(path, readText(file.path()));
        }
    }
    engine::Files::setAssetDirectory(assetDirectory());
    engine::Files::setWritableDirectory(writableDirectory());
}

void TestGame::set(const std::string& path, const std::string& json) {
    set(path, schemaOf(path), json);
}

void TestGame::set(const std::string& path, const std::string& schema, const std::string& json) {
    writeAsset(path, Codec(schema).toBinary(json));
}

void TestGame::patch(const std::string& path, const std::string& entryJson) {
    Codec codec(schemaOf(path));
    // Reads the file as it is now, so that several patches in one test add up.
    auto root = codec.toObject(readText(assetDirectory() / path));
    const auto patch = codec.parsePatch("{entries: [" + entryJson + "]}");
    // The text was wrapped in a list, so one call may carry several entries separated by commas.
    for (const auto& entry : patch.at("entries").get<picojson::array>()) {
        mergeEntry(root.at("entries").get<picojson::array>(), entry);
    }
    set(path, picojson::value(root).serialize());
}

void TestGame::patchRoot(const std::string& path, const std::string& json) {
    Codec codec(schemaOf(path));
    auto root = codec.toObject(readText(assetDirectory() / path));
    // A patch that names `entries` here replaces the complete list; `patch` is the way to change
    // single entries.
    overwriteFields(root, codec.parsePatch(json));
    set(path, picojson::value(root).serialize());
}

void TestGame::setString(const std::string& key, const std::string& text) {
    // Serializing the text adds the quotes and escapes, so {1} stands without quotes of its own.
    // The key goes in as it is. The three languages get the same text, and their list replaces the
    // one the key had.
    patch("gd/st.bin", fmt::format(R"({{key: "{0}", text: [{{lang: "en", text: {1}}}, {{lang: "ja", text: {1}}},
                                              {{lang: "zhtw", text: {1}}}]}})",
                                   key, picojson::value(text).serialize()));
}

void TestGame::writeAsset(const std::string& path, const std::string& bytes) {
    const fs::path file = assetDirectory() / path;
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement, before anything can load it.
    std::ofstream(file, std::ios::binary) << bytes;
    // These keep what they have loaded, so they are destroyed for the next use to read the files
    // again.
    GameDataManager::destroyInstance();
    GenericParameters::destroyInstance();
    StringTableData::destroyInstance();
}
