/*
 * Reads the small values that the bakers share, such as counts, times and `word: argument` pairs,
 * and fails at the place in the YAML where one is malformed.
 */
#include "bake/data/Values.h"

namespace bake {

int readCount(const Yaml& source, int max) {
    return static_cast<int>(source.integer(1, max));
}

int readSeconds(const Yaml& source) {
    static const std::map<char, int> SecondsByUnit = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& text = source.string();
    if (text.empty() || !SecondsByUnit.contains(text.back())) {
        source.fail("expected a time such as 45s, 15m, 8h or 2d, found '{}'", text);
    }
    const int unit = SecondsByUnit.at(text.back());
    // Dividing the limit by the unit keeps the product within MaxCount: for days it is 9,999,999 /
    // 86,400 = 115, so 115d passes and 116d fails. "0s" fails too, as counts start at 1.
    return unit * readCount(Yaml::scalar(text.substr(0, text.size() - 1), source.location()), MaxCount / unit);
}

const std::vector<Yaml>& readItems(const Yaml& source, std::size_t size, std::string_view noun) {
    if (source.items().size() != size) {
        source.fail("expected {} {}, found {}", size, noun, source.items().size());
    }
    return source.items();
}

bool isDevelopItem(const Yaml& item) {
    return item["effect"].choice(EffectWords) == GameData::ItemParam::Type::Develop;
}

int itemTab(const Yaml& item) {
    return isDevelopItem(item) ? 2 : 1;
}

// A word alone keeps a null argument that still has a location for errors.
Clause::Clause(const Yaml& source) : word(source), argument(Yaml::null(source.location())) {
    if (source.isMap()) {
        if (source.entries().size() != 1) {
            source.fail("expected one word with its argument, found {:.60}", source.toString());
        }
        word = Yaml::scalar(source.entries().front().key, source.location());
        argument = source.entries().front().value;
    }
}

}  // namespace bake
