#pragma once

#include <optional>
#include <string>

namespace drive {

/// Hands out the lines of a script file, or of standard input for "-". It never reads ahead, so a program that takes
/// this one's place can go on where it stopped.
class Script {
public:
    /// Goes on after `linesDone` lines, which standard input has given up already. A Failure when it cannot be opened.
    Script(const std::string& path, int linesDone);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    std::optional<std::string> nextLine();
    /// Of the line last handed out, from 1.
    int lineNumber() const { return lineNumber_; }

private:
    int file_;
    int lineNumber_ = 0;
};

}  // namespace drive
