#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "bake/core/Cache.h"
#include "bake/core/Journal.h"
#include "bake/core/Texts.h"
#include "bake/core/Yaml.h"

namespace bake {

class Baker;

/// A task's way to the content and the assets. It notes what is read, so that the task runs again only when some of
/// that has changed. Source paths are relative to content/, asset paths to the asset folder. Safe from any thread.
class Task {
public:
    explicit Task(Baker& baker) : baker_(baker) {}

    /// The files at any depth below a folder whose names end in `suffix`, sorted.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix);
    bool exists(const std::string& path);
    std::string read(const std::string& path);
    Yaml readYaml(const std::string& path);
    const Texts& texts();
    /// The text whose key is written at `key`.
    const LocalizedText& text(const Yaml& key);
    /// Notes an input of a kind given to Baker::addInputKind.
    void dependOn(const std::string& kind, const std::string& name);

    /// Leaves the file untouched when it already holds these bytes.
    void write(const std::string& assetPath, std::string_view bytes);

    /// Writes a finished buffer once the verifier has accepted it.
    template <class Root>
    void writeBuffer(const std::string& assetPath, const flatbuffers::FlatBufferBuilder& builder) {
        flatbuffers::Verifier verifier(builder.GetBufferPointer(), builder.GetSize());
        if (!verifier.VerifyBuffer<Root>(nullptr)) {
            throw Error(Location(assetPath), "the verifier refuses the baked buffer");
        }
        write(assetPath, {reinterpret_cast<const char*>(builder.GetBufferPointer()), builder.GetSize()});
    }

    /// Names that cross tasks. When all have run, each reference must meet a definition of its kind: "sound",
    /// "effect", or Journal::Asset, under which every written file is defined by its path.
    void define(const std::string& kind, const std::string& name);
    void refer(const std::string& kind, const std::string& name, const Location& where);

    const Cache& cache() const;
    const Journal::Record& record() const { return record_; }

private:
    Baker& baker_;
    std::mutex mutex_;
    Journal::Record record_;
};

}  // namespace bake
