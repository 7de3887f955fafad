#pragma once

#include <functional>
#include <string>

#include "drive/Failure.h"
#include "drive/Line.h"
#include "drive/Phone.h"
#include "drive/Screen.h"

namespace drive {

/// A word that scripts can use. The files of words/ define theirs as constants, which adds them to the vocabulary.
class Word {
public:
    using Meaning = std::function<void(Phone&, const Line&)>;

    Word(const std::string& word, Meaning meaning);

    /// A Failure for an unknown word.
    static void run(Phone& phone, const Line& line);
    static void run(Phone& phone, const std::string& line) { run(phone, Line(line)); }
};

}  // namespace drive
