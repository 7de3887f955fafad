#pragma once

#include <vector>

#include "bake/data/Catalog.h"
#include "foundation/GameEnums.h"

namespace bake {

class Task;

/// Everything that the game data can refer to by name.
class World {
public:
    static constexpr int PlainKind = 1;
    static constexpr int DriedKind = 2;
    static constexpr int GradeCount = 3;

    /// A log, an item or a piece of equipment.
    struct Goods {
        GameEnums::ItemType type;
        const Catalog::Entry& entry;
    };

    explicit World(Task& task);

    static std::string equipmentPath(std::string_view word);
    /// Equipment is named after its place, as in "mossy_oak.light.2".
    static std::string pieceName(std::string_view log, std::string_view word, int grade);

    const Catalog& list(GameEnums::ItemType type) const;
    Goods goods(const Yaml& name) const;
    /// The kinds of a log in the order of its encyclopedia: the two common ones, then its own.
    std::vector<int> library(const Catalog::Entry& log) const;

    Catalog kinds{"kind"};
    Catalog logs{"log"};
    Catalog items{"item"};
    Catalog attributes{"attribute"};
    Catalog flags{"flag"};

private:
    void readEquipment(const Yaml& file, std::string_view word, Catalog& pieces) const;

    std::vector<Catalog> equipment_;  ///< by item type
};

}  // namespace bake
