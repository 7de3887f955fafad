// The words that carry a backup's id and password from one phone to the next, on a note in the scratch folder, and
// that make the service fail.

#include <fstream>

#include <boost/algorithm/string.hpp>

#include "app/backup/BackupRecords.h"
#include "drive/Word.h"
#include "engine/text/EditBox.h"

using engine::EditBox;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace drive {
namespace {

std::filesystem::path notePath(const Phone& phone) {
    return phone.currentSetup().scratchDirectory / "backup-note.txt";
}

/// The user id and the password, as they were shown.
std::pair<std::string, std::string> readNote(const Phone& phone) {
    std::pair<std::string, std::string> note;
    if (!(std::ifstream(notePath(phone)) >> note.first >> note.second)) {
        throw Failure("No backup has been noted");
    }
    return note;
}

const Word noteBackup("note-backup", [](Phone& phone, const Line&) {
    std::string userId;
    std::string password;
    BackupRecords::GetBackupedUserInfoForDisplay(userId, password);
    if (userId.empty() || !Screen().findLabel(userId) || !Screen().findLabel(password)) {
        throw Failure("No backup's id and password are on screen");
    }
    std::ofstream(notePath(phone)) << userId << ' ' << password;
});

const Word expectBackupMail("expect-backup-mail", [](Phone& phone, const Line&) {
    const auto [userId, password] = readNote(phone);
    const auto& mails = phone.services().activity->mails;
    if (mails.empty() || !boost::contains(mails.back().body, userId) || !boost::contains(mails.back().body, password)) {
        throw Failure("No mail holds the noted backup");
    }
});

const Word typeBackup("type-backup", [](Phone& phone, const Line& line) {
    const auto [userId, password] = readNote(phone);
    std::vector<std::string> groups;
    boost::split(groups, userId + '-' + (line.count() > 0 ? line.text(0) : password), boost::is_any_of(".-"));
    for (int number = 1; const std::string& group : groups) {
        const engine::Node* place = Screen().findPart(fmt::format("null_text_area_{:02}", number++));
        if (place) {
            phone.tap(Screen::centerOf(*place));
        }
        EditBox* box = EditBox::getFocused();
        if (!box) {
            throw Failure("No box takes the group {}", number - 1);
        }
        box->setText({});
        box->insertText(group);
        box->pressKey(EditBox::Key::Done);
    }
    phone.frame();
});

// From now on every request whose address holds PIECE gets the answer STATUS [BODY], 0 being no answer at all;
// `serve-fault` alone ends it. The other requests go on as before, to the built-in host or a real server.
const Word serveFault("serve-fault", [](Phone& phone, const Line& line) {
    const HttpClient::Interceptor builtIn = phone.builtInService().interceptor();
    if (line.count() == 0) {
        HttpClient::getInstance().setInterceptor(builtIn);
        return;
    }
    const std::string piece = line.text(0);
    std::vector<std::string> words;
    for (std::size_t index = 2; index < line.count(); ++index) {
        words.push_back(line.text(index));
    }
    const HttpResponse answer{line.integer(1), boost::join(words, " ")};
    HttpClient::getInstance().setInterceptor([=](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find(piece) != std::string::npos) {
            return answer;
        }
        return builtIn ? builtIn(request) : std::nullopt;
    });
});

}  // namespace
}  // namespace drive
