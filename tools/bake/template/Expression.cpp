/*
 * Fills in the dollar signs of a text and decides conditions and loop ranges. substitute copies
 * plain text and starts an Evaluator at each dollar; that reads one name or bracketed expression,
 * gives its value and leaves in rest the text to go on with. It computes while it parses, so both
 * sides of an operator and all arguments of a function are worked out even if one of them is
 * dropped afterwards. Numbers travel between these steps as Yaml scalars.
 */
#include "bake/template/Expression.h"

#include <charconv>
#include <numbers>

#include "bake/core/Color.h"

namespace bake {
namespace {

// Angles are in degrees: sin(30) gives 0.5.
constexpr double Radians = std::numbers::pi / 180;
// Both ends of a range lie within this distance of 0, so a range has at most 20001 values.
constexpr std::int64_t LargestLoopBound = 10000;
/// Seeds are told apart to a thousandth.
constexpr double SeedsPerUnit = 1000;
/// One more than the largest number that std::mt19937 draws.
constexpr double GeneratorRange = 0x1p32;
/// The most digits that `$(value:N)` pads a number to.
constexpr std::int64_t MostPaddedDigits = 20;
/// Results are rounded to millionths, so that sums of decimals print as they read.
constexpr double Resolution = 1e6;

using Arguments = std::vector<Yaml>;

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The same number from 0 up to 1 for the same seed, on every machine.
double scatter(double seed) {
    // The standard fixes what std::mt19937 draws, but not what its distributions make of it, so
    // the draw is divided directly. Seed 1.5 becomes 1500, and a negative one wraps around: -1
    // becomes 2^32 - 1000.
    return static_cast<double>(std::mt19937(static_cast<std::uint32_t>(std::llround(seed * SeedsPerUnit)))()) /
           GeneratorRange;
}

std::string mixColors(const Arguments& arguments) {
    const Color from = readColor(arguments[0]);
    const Color to = readColor(arguments[1]);
    std::string text = "#";
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The weight is held to 0 to 1. Halfway from 0 to 255 is 127.5, which rounds to 128 and
        // prints as 80.
        text +=
            fmt::format("{:02x}", std::lround(std::lerp(from[i], to[i], std::clamp(arguments[2].number(), 0., 1.))));
    }
    return text;
}

/// Evaluates while it parses, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : rest_(text), scope_(scope), where_(where) {}

    std::string_view rest() const { return rest_; }

    /// What follows a dollar sign.
    Yaml reference() {
        // Without a bracket the reference ends with the name: `$a.b` is the value of a followed by
        // ".b", while `$(a.b)` looks up b in it.
        if (!rest_.starts_with('(')) {
            return variable(name());
        }
        expect("(");
        Yaml value = binary(0);
        if (accept(":")) {
            // Pads with zeros, the sign counted in the width: `$(7:3)` gives 007 and `$(-7:3)`
            // gives -07.
            const auto digits = Yaml::scalar(name(), where_).integer(0, MostPaddedDigits);
            value = Yaml::scalar(fmt::format("{:0{}}", value.integer(), digits), where_);
        }
        expect(")");
        return value;
    }

private:
    Yaml binary(std::size_t level) {
        // From the loosest binding to the tightest. `<=` stands before `<`, which would otherwise
        // match first and leave the `=` unread.
        static const std::vector<std::vector<std::string_view>> Levels = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == Levels.size()) {
            return unary();
        }
        // Operands come from the next level, so 1 + 2 * 3 gives 7, and the loop groups from the
        // left, so 8 - 3 - 2 gives 3.
        Yaml left = binary(level + 1);
        while (true) {
            const auto sign = std::ranges::find_if(Levels[level], [this](auto token) { return accept(token); });
            if (sign == Levels[level].end()) {
                return left;
            }
            left = apply(*sign, left, binary(level + 1));
        }
    }

    Yaml apply(std::string_view sign, const Yaml& left, const Yaml& right) const {
        if (sign == "||" || sign == "&&") {
            // The result is one of the operands, not a truth value: `0 || 5` gives 5 and `0 && 5`
            // gives 0.
            return isTrue(left) == (sign == "||") ? left : right;
        }
        if (sign == "==" || sign == "!=") {
            return truth((left.toString() == right.toString()) == (sign == "=="));
        }
        const double a = left.number();
        const double b = right.number();
        switch (sign[0]) {
            case '<': return truth(sign == "<" ? a < b : a <= b);
            case '>': return truth(sign == ">" ? a > b : a >= b);
            case '+': return number(a + b);
            case '-': return number(a - b);
            case '*': return number(a * b);
            case '/': return number(a / b);
            // The remainder takes the sign of the left side: -7 % 3 gives -1.
            default: return number(std::fmod(a, b));
        }
    }

    Yaml unary() {
        if (accept("-")) {
            return number(-unary().number());
        }
        if (accept("!")) {
            return truth(!isTrue(unary()));
        }
        Yaml value = primary();
        // Lookups can be chained and bind tighter than a sign: `-a.b[1]` negates the item. A list
        // takes both forms, `a.0` and `a[0]`.
        while (true) {
            if (accept(".")) {
                value = member(value, Yaml::scalar(name(), where_));
            } else if (accept("[")) {
                value = member(value, binary(0));
                expect("]");
            } else {
                return value;
            }
        }
    }

    Yaml primary() {
        if (accept("(")) {
            const Yaml value = binary(0);
            expect(")");
            return value;
        }
        if (accept("'")) {
            const std::string text(rest_.substr(0, rest_.find('\'')));
            rest_.remove_prefix(text.size());
            expect("'");
            return Yaml::scalar(text, where_);
        }
        if (rest_.find_first_of("0123456789.") == 0) {
            double value = 0;
            rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), value).ptr - rest_.begin());
            return number(value);
        }
        // Inside brackets the dollar is optional. A word counts as a function only when a bracket
        // follows, so a variable may be called min.
        accept("$");
        const std::string word = name();
        if (!accept("(")) {
            return word == "true" || word == "false" ? Yaml::scalar(word, where_) : variable(word);
        }
        Arguments arguments;
        do {
            arguments.push_back(binary(0));
        } while (accept(","));
        expect(")");
        return call(word, arguments);
    }

    Yaml call(const std::string& function, const Arguments& arguments) const {
        static const std::map<std::string, double (*)(double)> OfOneNumber = {
            {"abs", [](double x) { return std::abs(x); }},     {"cos", [](double x) { return std::cos(x * Radians); }},
            {"floor", [](double x) { return std::floor(x); }}, {"rand", scatter},
            {"round", [](double x) { return std::round(x); }}, {"sin", [](double x) { return std::sin(x * Radians); }},
            {"sqrt", [](double x) { return std::sqrt(x); }},
        };
        const std::size_t count = arguments.size();
        if (count == 1 && OfOneNumber.contains(function)) {
            return number(OfOneNumber.at(function)(arguments[0].number()));
        }
        if (count == 1 && function == "len") {
            return number(static_cast<double>(arguments[0].items().size()));
        }
        if (count == 2 && (function == "min" || function == "max")) {
            // For min(2, 5), 2 < 5 is true and so is the test for min, which picks argument 0; for
            // max(2, 5) the two differ, which picks argument 1.
            return arguments[(arguments[0].number() < arguments[1].number()) == (function == "min") ? 0 : 1];
        }
        if (count == 3 && function == "if") {
            // Both branches have been worked out by now, so `if(n > 0, 1 / n, 0)` still fails for
            // n = 0.
            return arguments[isTrue(arguments[0]) ? 1 : 2];
        }
        if (count == 3 && function == "mix") {
            return Yaml::scalar(mixColors(arguments), where_);
        }
        throw Error(where_, "there is no function '{}' of {} arguments", function, count);
    }

    Yaml member(const Yaml& value, const Yaml& key) const {
        if (!value.isList()) {
            return value.find(key.string());
        }
        return value.items()[Yaml::scalar(key.string(), where_).integer(0, std::ssize(value.items()) - 1)];
    }

    Yaml variable(const std::string& word) const {
        if (const std::optional<Yaml> value = scope_.find(word)) {
            return *value;
        }
        throw Error(where_, "unknown name '${}'", word);
    }

    Yaml number(double value) const {
        // Computed numbers pass through here, so a division by zero or the root of a negative
        // number ends as this error.
        if (!std::isfinite(value)) {
            throw Error(where_, "the expression does not give a number");
        }
        // Adding zero drops the sign of a negative zero.
        return Yaml::scalar(fmt::format("{:.12g}", std::round(value * Resolution) / Resolution + 0.0), where_);
    }

    Yaml truth(bool value) const { return Yaml::scalar(value ? "true" : "false", where_); }

    std::string name() {
        const std::string word(rest_.begin(), std::ranges::find_if_not(rest_, isNameCharacter));
        if (word.empty()) {
            throw Error(where_, "expected a name before '{:.20}'; quote an expression that holds a comma", rest_);
        }
        rest_.remove_prefix(word.size());
        return word;
    }

    bool accept(std::string_view token) {
        // Spaces and line breaks are skipped even if the token is not there. When nothing else is
        // left the search gives npos, which std::min cuts to the size.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \n"), rest_.size()));
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            throw Error(where_, "expected '{}' before '{:.20}'; quote an expression that holds a comma", token, rest_);
        }
    }

    std::string_view rest_;
    const Scope& scope_;
    const Location& where_;
};

}  // namespace

Yaml substitute(std::string_view text, const Scope& scope, const Location& where) {
    const std::size_t wholeSize = text.size();
    std::string result;
    Location line = where;
    for (std::size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        line.line += static_cast<int>(std::ranges::count(text.substr(0, dollar), '\n'));
        if (text.substr(dollar).starts_with("$$")) {
            result += '$';
            text.remove_prefix(dollar + 2);
            continue;
        }
        Evaluator evaluator(text.substr(dollar + 1), scope, line);
        const Yaml value = evaluator.reference();
        // Only a reference that is the whole text keeps its type. In `$a$b` the second one also
        // starts at 0, but the text is shorter by then, so the two are joined as text.
        if (dollar == 0 && text.size() == wholeSize && evaluator.rest().empty()) {
            return value;
        }
        if (!value.isScalar()) {
            throw Error(line, "'{:.30}' gives {:.40}, which cannot be part of a text", text.substr(dollar),
                        value.toString());
        }
        result += value.string();
        text = evaluator.rest();
    }
    return Yaml::scalar(result.append(text), where);
}

bool isTrue(const Yaml& value) {
    if (value.isScalar()) {
        // Compares text: a computed zero reads 0 and is false, but a text 0.0 is true. An empty
        // map is true as well, unlike an empty list.
        return !value.string().empty() && value.string() != "false" && value.string() != "0";
    }
    return value.isList() ? !value.items().empty() : value.isMap();
}

std::vector<Yaml> loopValues(const Yaml& range) {
    if (!range.isScalar()) {
        return range.items();
    }
    const std::size_t dots = range.string().find("..");
    if (dots == std::string::npos) {
        range.fail("expected a list or a range such as 0..9, found '{}'", range.string());
    }
    const auto bound = [&](const std::string& text) {
        return Yaml::scalar(text, range.location()).integer(-LargestLoopBound, LargestLoopBound);
    };
    std::vector<Yaml> values;
    // Both ends are included: 0..3 gives four values. When the last is below the first there are
    // none, so 0..-1 suits an empty list.
    const std::int64_t last = bound(range.string().substr(dots + 2));
    for (std::int64_t i = bound(range.string().substr(0, dots)); i <= last; ++i) {
        values.push_back(Yaml::scalar(std::to_string(i), range.location()));
    }
    return values;
}

}  // namespace bake
