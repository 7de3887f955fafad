// The words that carry a backup's id and password from one phone to the next, on a note in the scratch folder.

#include <fstream>

#include <boost/algorithm/string.hpp>

#include "app/backup/BackupRecords.h"
#include "drive/Word.h"
#include "engine/text/EditBox.h"

using engine::EditBox;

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

}  // namespace
}  // namespace drive
