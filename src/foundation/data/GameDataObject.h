#pragma once

#include <stdexcept>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "foundation/data/DataFileUtils.h"

/// A game-data file that the game cannot run without is missing or damaged. what() is the one line to show.
class GameDataError : public std::runtime_error {
public:
    explicit GameDataError(const std::string& path)
        : std::runtime_error("The game data file " + path + " is missing or unreadable") {}
};

/// Owns the bytes of one game-data file and points at its root table.
template <class Root>
class GameDataObject {
public:
    /// Throws GameDataError.
    explicit GameDataObject(const std::string& path) : buffer_(DataFileUtils::read(path)) {
        if (buffer_.empty() || !flatbuffers::Verifier(buffer_.data(), buffer_.size()).VerifyBuffer<Root>(nullptr)) {
            throw GameDataError(path);
        }
    }

    const Root& operator*() const { return *operator->(); }
    const Root* operator->() const { return flatbuffers::GetRoot<Root>(buffer_.data()); }

private:
    DataFileUtils::Buffer buffer_;
};

/// A vector of tables inside a data file: iterate it for pointers, or search it with LookupByKey().
template <class Entry>
using DataList = flatbuffers::Vector<flatbuffers::Offset<Entry>>;

/// A vector field that a file may leave out, with "absent" read as "empty".
template <class Element>
const flatbuffers::Vector<Element>& orEmpty(const flatbuffers::Vector<Element>* list) {
    static constexpr flatbuffers::uoffset_t ZeroLength = 0;
    return list != nullptr ? *list : *reinterpret_cast<const flatbuffers::Vector<Element>*>(&ZeroLength);
}
