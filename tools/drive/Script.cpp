/*
 * Reads a script byte by byte through a bare file descriptor, so that the file position stays
 * right behind the last line handed out.
 */
#include "drive/Script.h"

#include <fcntl.h>
#include <unistd.h>

#include "drive/Failure.h"

namespace drive {

Script::Script(const std::string& path, int linesDone)
    : file_(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (file_ < 0) {
        throw Failure("Cannot read {}", path);
    }
    while (file_ != STDIN_FILENO && lineNumber_ < linesDone && nextLine()) {
    }
    lineNumber_ = linesDone;
}

Script::~Script() {
    if (file_ != STDIN_FILENO) {
        close(file_);
    }
}

std::optional<std::string> Script::nextLine() {
    std::string line;
    char next = 0;
    while (read(file_, &next, 1) == 1 && next != '\n') {
        line += next;
    }
    // A blank line still counts as a line, and so does a last one without a newline.
    if (line.empty() && next != '\n') {
        return std::nullopt;
    }
    ++lineNumber_;
    return line;
}

}  // namespace drive
