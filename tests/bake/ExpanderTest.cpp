/*
 * Expands small YAML sources against a shared library of templates and compares the value of the
 * key "x", or the error. The expansion runs as a bake task, so faults come back as the bake's
 * error text with their place.
 */
#include "bake/BakeFixture.h"
#include "bake/template/Expander.h"
#include "bake/template/Library.h"

using namespace bake;

namespace {

class ExpanderTest : public BakeFixture {
protected:
    ExpanderTest() {
        // `loop` and `endless` refer to themselves. Other cases expand with the same file, so such
        // a fault may only show when the name is used.
        put("templates/shared.yaml", R"(
let: {gap: 10, twice: $(gap * 2), loop: $loop}
templates:
  card: {params: {w: ~, h: $(w / 2)}, body: {size: [$w, $h], look: {fill: red, line: blue}, parts: [{n: 1}]}}
  pair: {body: [{n: 1}, {n: 2}]}
  peek: {body: $secret}
  endless: {body: {use: endless}}
)");
    }

    /// The expanded value of the file's key "x", or the error.
    std::string expand(const std::string& source) {
        put("source.yaml", source);
        std::string result;
        const std::string errors = errorsOf([&](Baker& baker) {
            // The library is created while tasks are still being added, and the capture keeps it
            // until the task runs.
            baker.addTask("expand", [&, library = Library::create(baker)](Task& task) {
                result = Expander(task, *library, false).expandFile(task.readYaml("source.yaml"))["x"].toString();
            });
        });
        // One string carries either outcome, so an unexpected error shows up in the comparison.
        return errors + result;
    }
};

TEST_F(ExpanderTest, Expands) {
    // The first case is 1 + 2 * -(20 - 17) / 4 = 1 - 1.5. For `card`, {tall: 8, wide: 9} gives 8
    // and `h` defaults to half of it; the given map is merged with the template's, while the list
    // is appended.
    const std::pair<const char*, const char*> cases[] = {
        {"x: $(1 + 2 * -(twice - 17) / 4)", "-0.5"},
        {"x: a_$(7:03)_$gap.png costs $$1", "a_007_10.png costs $1"},
        {R"y(x: "$(if(gap > 5 && !(wide || 'a' != 'a'), mix('#000', '#ff8000', 0.5), 0))")y", "'#804000'"},
        {"let: {k: {sizes: [3, 4]}}\nx: $(k.sizes[len(k.sizes) - 1] + k.sizes.0)", "7"},
        {"x: [a, {for: {i: 1..2, j: [p, q]}, do: $i$j$j_index}, {for: {i: 1..0}, do: none}]",
         "[a, 1p0, 1q1, 2p0, 2q1]"},
        {"x: {n$i: {for: {i: 0..3}, let: {odd: $(i % 2)}, if: $odd, v: $i}}", "{n1: {v: 1}, n3: {v: 3}}"},
        {"let: {p: [1, 2]}\nx: [$p, {use: pair}, {if: false, n: 3}]", "[[1, 2], {n: 1}, {n: 2}]"},
        {"x: {use: card, w: {tall: 8, wide: 9}, look: {line: no}, parts: [{n: 2}]}",
         "{size: [8, 4], look: {fill: red, line: no}, parts: [{n: 1}, {n: 2}]}"},
        {"let: {a: 1}\ntemplates: {card: {body: {own: $a}}}\nx: {use: card}", "{own: 1}"},
    };
    for (const auto& [source, expected] : cases) {
        // The expected text is parsed and printed too, so spacing and quoting don't matter.
        EXPECT_EQ(expand(source), Yaml::parse(expected, "").toString()) << source;
    }
}

TEST_F(ExpanderTest, NamesFaults) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nx: $nothing", "source.yaml:2: unknown name '$nothing'"},
        {"x: $loop", "unknown name '$loop'"},
        {"x: $(1 / 0)", "does not give a number"},
        {"x: [$(max(1, 2))]", "quote an expression"},
        {"x:\n  fill: #fff", "source.yaml:2: 'fill' has no value"},
        {"x: {use: cart}", "unknown template 'cart'"},
        {"x: {use: card}", "source.yaml:1: the parameter 'w' is missing"},
        {"x: {use: pair, w: 1}", "has no parameter 'w'"},
        {"let: {secret: 1}\nx: {use: peek}",
         "shared.yaml:6: unknown name '$secret'\n    content/source.yaml:2: in 'peek'"},
        {"x: {use: endless}", "uses itself"},
        {"x: {k$gap: {for: {i: 1..2}, v: $i}}", "'k10' is given twice"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_THAT(expand(source), testing::HasSubstr(expected)) << source;
    }
}

}  // namespace
