// The words that open messages directly.

#include "drive/Word.h"
#include "ui/messages/MessageDialogFactory.h"
#include "ui/messages/MessageManager.h"

namespace drive {
namespace {

/// Long enough for the phone to check the page's text.
constexpr double PageSeconds = 0.3;

/// Every argument is a number, which any format accepts.
engine::RefPtr<DialogBase> openMessage(Phone& phone, const std::string& id) {
    constexpr int N = 12345;
    const engine::RefPtr<DialogBase> dialog = MessageDialogFactory::create(id, {}, N, N, N, N, N, N, N, N, N);
    if (!dialog || !dialog->showAsModal()) {
        throw Failure("The message {} cannot be shown", id);
    }
    phone.await("the message " + id, [&] { return dialog->isWaiting(); });
    return dialog;
}

const Word message("message", [](Phone& phone, const Line& line) { openMessage(phone, line.text(0)); });

const Word readMessages("read-messages", [](Phone& phone, const Line&) {
    const GameDataObject<GameData::Message::MessageTable> table("gd/ms.bin");
    for (const auto* entry : orEmpty(table->entries())) {
        const auto dialog = openMessage(phone, entry->id()->str());
        while (!dialog->isCloseRequested()) {
            phone.wait(PageSeconds);
            phone.pressBack();
        }
        phone.await("the message to close", [&] { return !dialog->isRunning(); });
    }
});

}  // namespace
}  // namespace drive
