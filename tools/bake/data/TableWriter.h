/*
 * Wraps the FlatBuffers builder for the bakers. They create each entry in the TableWriter itself,
 * hand its offset to add, and call write once at the end, which packs the list, finishes the
 * buffer and passes it to the task.
 */
#pragma once

#include <vector>

#include "bake/core/Task.h"
#include "schemas/Common_generated.h"

namespace bake {

template <class T>
using Offsets = std::vector<flatbuffers::Offset<T>>;

/// A buffer builder that also packs texts.
class DataBuilder : public flatbuffers::FlatBufferBuilder {
public:
    using Text = flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<GameData::Common::LocalizedString>>>;

    Text text(const LocalizedText& text) {
        Offsets<GameData::Common::LocalizedString> versions;
        for (std::size_t i = 0; i < Languages.size(); ++i) {
            // Shared strings store each language code once in the buffer, however many texts use
            // it.
            const auto language = CreateSharedString(Languages[i].data(), Languages[i].size());
            versions.push_back(
                GameData::Common::CreateLocalizedString(*this, language, CreateString(text.byLanguage[i])));
        }
        return CreateVector(versions);
    }
    Text text(const Yaml& source) { return text(LocalizedText::read(source)); }
};

/// Builds a data file whose root holds one list, which is sorted when its entries have a key.
template <class Root, class Entry>
class TableWriter : public DataBuilder {
public:
    void add(flatbuffers::Offset<Entry> entry) { entries_.push_back(entry); }

    void write(Task& task, const std::string& assetPath) {
        // The list must be packed before the root is begun, because FlatBuffers cannot create a
        // vector while a table is open.
        const auto entries = packEntries();
        typename Root::Builder root(*this);
        root.add_entries(entries);
        Finish(root.Finish());
        task.writeBuffer<Root>(assetPath, *this);
    }

private:
    auto packEntries() {
        // FlatBuffers generates this method only for tables with a key field, and its lookup by
        // key is a binary search that needs sorted entries. Others keep the order of the add
        // calls.
        if constexpr (requires { &Entry::KeyCompareLessThan; }) {
            return CreateVectorOfSortedTables(&entries_);
        } else {
            return CreateVector(entries_);
        }
    }

    Offsets<Entry> entries_;
};

}  // namespace bake
