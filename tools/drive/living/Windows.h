#pragma once

// Getting past the windows that the game opens while it is played as a player would: its messages are read, its
// questions answered with yes and anything else left by the back key.

#include <string>

namespace drive {
class Phone;
}

namespace drive::living {

/// The pauses of a player: a look at the screen, and the reading of a message.
constexpr double GlanceSeconds = 0.5;
constexpr double ReadingSeconds = 1;

/// Whether the widget of that name can be touched now.
bool canTouch(const std::string& name);

/// Touches the OK button, or the middle of the screen, which turns a message's page.
void tapOk(Phone& phone);
/// Reads each message and closes each window until the garden is quiet again.
void settle(Phone& phone);
/// Reads each message, and leaves any other window by the back key, until the named one takes input again.
void backTo(Phone& phone, const std::string& dialog);
/// Answers each question with yes until the named scene or dialog takes input again.
void agreeUntil(Phone& phone, const std::string& dialog);

}  // namespace drive::living
