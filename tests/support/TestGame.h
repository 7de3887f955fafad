#pragma once

#include <filesystem>
#include <string>

#include "support/TemporaryDirectory.h"

/// Points the game at fresh asset and writable directories and fills the assets with the miniature game of
/// tests/support/miniature/. A test adjusts the tables, in FlatBuffers' relaxed JSON, before it first uses a manager:
///
///     TestGame game;
///     game.patch("gd/il.bin", "{id: 1, price: 5}");
///     game.set("gd/gp.bin", R"({entries: [{name: "SparklingRate", value: 100}]})");
///
/// JSON that does not fit its schema throws.
class TestGame {
public:
    TestGame();

    /// Replaces a whole file of the miniature game, or adds the file of another wood.
    void set(const std::string& path, const std::string& json);
    /// The same for any other file; `schema` is a file name in schemas/.
    void set(const std::string& path, const std::string& schema, const std::string& json);
    /// Overwrites the given fields of the entry with that `id` (or `key`), adding the entry when there is none.
    void patch(const std::string& path, const std::string& entryJson);
    /// Overwrites the given fields of the file's root table, such as a wood's "{mold_interval: 60}".
    void patchRoot(const std::string& path, const std::string& json);
    /// Gives a key of the string table this text in every language.
    void setString(const std::string& key, const std::string& text);
    /// An asset with these bytes.
    void writeAsset(const std::string& path, const std::string& bytes = {});

    std::filesystem::path assetDirectory() const { return root_.path() / "assets"; }
    std::filesystem::path writableDirectory() const { return root_.path() / "data"; }

private:
    TemporaryDirectory root_;
};
