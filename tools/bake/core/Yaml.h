#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Error.h"

namespace bake {

/// An immutable YAML value that knows where it was written. Cheap to copy and safe to share between threads.
/// Every accessor throws an Error naming that place when the value is not what is asked for.
class Yaml {
public:
    struct Entry;

    /// An absent value.
    Yaml();
    static Yaml parse(const std::string& text, const std::string& fileName);
    static Yaml null(Location where);
    static Yaml scalar(std::string text, Location where);
    static Yaml list(std::vector<Yaml> items, Location where);
    static Yaml map(std::vector<Entry> entries, Location where);

    bool isScalar() const;
    bool isList() const;
    bool isMap() const;
    /// False for a missing key and for an empty value.
    explicit operator bool() const;
    const Location& location() const;

    const std::string& string() const;
    double number() const;
    /// Decimal or 0x hexadecimal.
    std::int64_t integer(std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                         std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;
    bool boolean() const;

    /// A string, bool, floating-point number or range-checked integer.
    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, bool>) {
            return boolean();
        } else if constexpr (std::is_integral_v<T>) {
            constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
            return static_cast<T>(integer(std::numeric_limits<T>::min(),
                                          std::min<std::uint64_t>(std::numeric_limits<T>::max(), Largest)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(number());
        } else {
            return string();
        }
    }

    /// The value of an optional key.
    template <class T>
    T get(std::string_view key, T fallback) const {
        const Yaml value = find(key);
        return value ? value.as<T>() : fallback;
    }

    /// The value that this word stands for in a range of (name, value) pairs.
    template <class Table>
    auto choice(const Table& table) const {
        std::string names;
        for (const auto& [name, value] : table) {
            if (string() == name) {
                return value;
            }
            names += fmt::format(" {}", name);
        }
        fail("unknown name '{}'; known:{}", string(), names);
    }

    /// The items of a list; none when absent.
    const std::vector<Yaml>& items() const&;
    /// A copy, because a loop over the items of a temporary outlives it.
    std::vector<Yaml> items() const&& { return items(); }
    /// The items of a list, or the value alone when it is no list; none when absent.
    std::vector<Yaml> oneOrMany() const;
    /// The entries of a map in written order; none when absent.
    const std::vector<Entry>& entries() const&;
    std::vector<Entry> entries() const&&;
    /// The value of a required key.
    Yaml operator[](std::string_view key) const;
    /// The value of a key, or an absent value.
    Yaml find(std::string_view key) const;
    bool has(std::string_view key) const;
    /// Fails when the map has any other key.
    const Yaml& allowKeys(const std::vector<std::string_view>& keys) const;

    /// The value on one line; equal values give equal texts.
    std::string toString() const;

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) const {
        throw Error(location(), message, std::forward<Args>(args)...);
    }

private:
    struct Data;
    explicit Yaml(Data data);

    std::shared_ptr<const Data> data_;
};

struct Yaml::Entry {
    std::string key;
    Yaml value;
};

}  // namespace bake
