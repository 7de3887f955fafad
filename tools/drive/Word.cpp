/*
 * Keeps the script words in one map, which Word constants fill and run() searches.
 */
#include "drive/Word.h"

namespace drive {
namespace {

std::map<std::string, Word::Meaning>& vocabulary() {
    // Built at first use, so constants in other files can register during static initialization.
    static std::map<std::string, Word::Meaning> meanings;
    return meanings;
}

}  // namespace

Word::Word(const std::string& word, Meaning meaning) {
    vocabulary().emplace(word, std::move(meaning));
}

void Word::run(Phone& phone, const Line& line) {
    const auto found = vocabulary().find(line.word());
    if (found == vocabulary().end()) {
        throw Failure("There is no word '{}'", line.word());
    }
    found->second(phone, line);
}

}  // namespace drive
