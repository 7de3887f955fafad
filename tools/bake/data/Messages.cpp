/*
 * Bakes the keyed strings into one table and the message windows into another. bakeMessages goes
 * through the files under text/messages, packs the pages and commands of each message and then
 * defines its id under MessageName, the sort of name by which other tasks refer to messages. All
 * files feed the same table, so an id must be unique across them and not just within its own file.
 */
#include "bake/data/DataSteps.h"
#include "bake/data/TableWriter.h"
#include "bake/data/Values.h"
#include "schemas/Message_generated.h"
#include "schemas/StringTable_generated.h"

namespace bake {
namespace {

using namespace GameData;
using Message::MessageType;

constexpr std::pair<std::string_view, MessageType> Windows[] = {
    {"notice", MessageType::Notice},
    {"question", MessageType::Question},
    {"confirm", MessageType::Confirm},
    {"long_notice", MessageType::LongNotice},
    {"long_question", MessageType::LongQuestion},
    {"offer", MessageType::Offer},
    {"picture", MessageType::Picture},
    {"gardener", MessageType::Gardener},
    {"gardener_item", MessageType::GardenerItem},
};

constexpr std::pair<std::string_view, Message::CommandType> Commands[] = {
    {"analytics", Message::CommandType::AnalyticsEvent},
    {"attribution", Message::CommandType::AttributionEvent},
};

Offsets<Message::Command> packCommands(DataBuilder& builder, const Yaml& commands) {
    Offsets<Message::Command> packed;
    // One command may stand alone or in a list, and a message without `on_open` or `on_close` gets
    // an empty vector.
    for (const Yaml& command : commands.oneOrMany()) {
        const Clause clause(command);
        packed.push_back(
            Message::CreateCommandDirect(builder, clause.word.choice(Commands), clause.argument.string().c_str()));
    }
    return packed;
}

/// A page is a text, or `{image: ..., text: ...}`.
flatbuffers::Offset<Message::MessagePage> packPage(Task& task, DataBuilder& builder, const Yaml& page) {
    const bool illustrated = page.isMap() && page.has("image");
    // The mere presence of `image` decides the form; any other map is read as a text by language.
    const LocalizedText text = LocalizedText::read(illustrated ? page.allowKeys({"image", "text"})["text"] : page);
    // One language with an empty text is enough to fail, even when the others are filled in.
    if (std::ranges::count(text.byLanguage, "") > 0) {
        page.fail("an empty text would end the message here");
    }
    const std::string image = illustrated ? page["image"].string() : "";
    if (illustrated) {
        // The reference carries the place where the picture is named, so a complaint about it can
        // point into the content.
        task.refer(Journal::Asset, image, page["image"].location());
    }
    // CreateSharedString stores equal strings once, so pages without a picture do not each add a
    // string of their own.
    return Message::CreateMessagePage(builder, builder.CreateSharedString(image), builder.CreateSharedString(""),
                                      builder.text(text));
}

}  // namespace

void bakeStrings(Task& task) {
    TableWriter<StringTable::Data, StringTable::StringEntry> table;
    for (const auto& [key, text] : task.texts()) {
        table.add(StringTable::CreateStringEntry(table, table.CreateString(key), table.text(text)));
    }
    table.write(task, "gd/st.bin");
}

void bakeMessages(Task& task) {
    TableWriter<Message::MessageTable, Message::MessageEntry> table;
    std::map<std::string, Location> given;
    for (const std::string& path : task.list("text/messages", ".yaml")) {
        const Yaml file = task.readYaml(path);
        for (const auto& [id, message] : file.entries()) {
            // emplace leaves the map alone when the id is taken, so `first` still leads to the
            // earlier message and its location can be reported.
            if (const auto [first, added] = given.emplace(id, message.location()); !added) {
                message.fail("the message '{}' is already given at {}", id, first->second.toString());
            }
            // Just the chosen key is allowed below, so a message with both `pages` and `text`
            // fails on `text`.
            const std::string_view textKey = message.has("pages") ? "pages" : "text";
            message.allowKeys({"window", textKey, "on_open", "on_close"});
            Offsets<Message::MessagePage> pages;
            for (const Yaml& page : message[textKey].oneOrMany()) {
                pages.push_back(packPage(task, table, page));
            }
            // This catches an empty list, which would pass the loop without a complaint.
            if (pages.empty()) {
                message.fail("a message needs a page");
            }
            const auto onOpen = packCommands(table, message.find("on_open"));
            const auto onClose = packCommands(table, message.find("on_close"));
            // The pages and commands are finished by now, as the entry's table can hold nothing
            // but offsets to them.
            table.add(Message::CreateMessageEntryDirect(table, message["window"].choice(Windows), id.c_str(), &onOpen,
                                                        &onClose, &pages));
            task.define(MessageName, id);
        }
    }
    table.write(task, "gd/ms.bin");
}

}  // namespace bake
