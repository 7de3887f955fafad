#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/Singleton.h"
#include "foundation/data/GameDataObject.h"
#include "schemas/Message_generated.h"

/// The message table, gd/ms.bin: the longer texts that are shown in windows, by id.
class MessageManager : public Singleton<MessageManager> {
public:
    struct Page {
        std::string image;  ///< an asset path, or empty
        std::string extra;
        std::string text;
    };

    struct Message {
        std::string id;
        std::vector<Page> pages;
    };

    /// Throws GameDataError.
    MessageManager();

    bool isMessageAvailable(const std::string& id) const { return getMessageEntry(id) != nullptr; }
    /// Null for an unknown id.
    const GameData::Message::MessageEntry* getMessageEntry(const std::string& id) const;
    /// The id must exist.
    GameData::Message::MessageType getMessageType(const std::string& id) const { return getMessageEntry(id)->type(); }

    /// The pages in the language in force, up to the first that has no text in it, with the arguments filled in.
    template <class... Args>
    Message getMessage(const std::string& id, const Args&... args) const {
        return formatMessage(id, fmt::make_format_args(args...));
    }
    Message formatMessage(const std::string& id, fmt::format_args args) const;

private:
    GameDataObject<GameData::Message::MessageTable> table_;
};
