/*
 * Guards a data directory with a lock on the directory itself, and passes links between copies
 * through a text file in it, one link to a line.
 */
#include "platform/desktop/HostLock.h"

#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace platform {

HostLock::HostLock(const std::filesystem::path& dataDirectory) : inbox_(dataDirectory / "links.inbox") {
    std::error_code error;
    std::filesystem::create_directories(dataDirectory, error);
    // Closed on exec, since a program started by the game would otherwise inherit the descriptor
    // and keep the lock after the game ends.
    directory_ = ::open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory_ < 0) {
        throw std::system_error(error ? error : std::error_code(errno, std::generic_category()),
                                "Cannot use the data directory " + dataDirectory.string());
    }
    // Only a lock held elsewhere counts; a file system that cannot lock does not stop the game.
    heldByAnother_ = ::flock(directory_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

HostLock::~HostLock() {
    ::close(directory_);
}

bool HostLock::postLink(const std::string& url) const {
    return engine::Files::append(inbox_, engine::asBytes(url + '\n'));
}

std::vector<std::string> HostLock::takeLinks() const {
    std::vector<std::string> links;
    std::ifstream file(inbox_);
    for (std::string line; std::getline(file, line);) {
        links.push_back(line);
    }
    // Without links the file is left alone, which is the usual case as the host polls.
    if (!links.empty()) {
        ::unlink(inbox_.c_str());
    }
    return links;
}

}  // namespace platform
