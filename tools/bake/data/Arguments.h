#pragma once

#include <variant>
#include <vector>

#include "bake/data/Values.h"

namespace bake {

class World;

/// What a clause of a quest, a script or a finger target can take, and the numbers it becomes.
enum class Argument {
    Count,
    ItemQuantity,
    Seconds,
    Kind,
    Attribute,
    Log,
    Box,
    Flag,
    Medal,
    Effect,
    EquipmentType,
    UsableItem,
    ListedItem,    ///< its tab, then its id
    Goods,         ///< the item type, then the id
    LibraryEntry,  ///< a kind; its first log, then its entry number there
};

/// The numbers that a clause becomes: written arguments in order, with fixed numbers between them.
using Signature = std::vector<std::variant<Argument, int>>;

/// What a word stands for.
template <class Code>
struct Form {
    Code code;
    Signature signature;
};

template <class Code>
using Vocabulary = std::vector<std::pair<std::string_view, Form<Code>>>;

std::vector<int> resolveArguments(const World& world, const Clause& clause, const Signature& signature);

/// A clause with its names turned into numbers.
template <class Code>
struct Phrase {
    Phrase(const World& world, const Clause& clause, const Vocabulary<Code>& vocabulary) {
        const Form<Code> form = clause.word.choice(vocabulary);
        code = form.code;
        numbers = resolveArguments(world, clause, form.signature);
    }

    Code code;
    std::vector<int> numbers;
};

}  // namespace bake
