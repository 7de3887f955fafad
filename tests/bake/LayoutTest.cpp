/*
 * Bakes layouts, pictures and lettering from short YAML and SVG sources, then decodes the results
 * and checks key frames, pixels, bounds and error texts. The layout sources go to one path, so a
 * later one replaces the earlier, and a test bakes before it opens a file. Expected numbers are
 * worked out from the source: positions are in layout units, and pictures have two pixels to a
 * unit.
 */
#include "bake/BakeFixture.h"
#include "bake/layout/LayoutStep.h"
#include "bake/picture/Bitmap.h"
#include "foundation/Hash.h"
#include "schemas/AnimationFile_generated.h"

using namespace bake;
using namespace RKTLib;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

namespace {

class LayoutTest : public BakeFixture {
protected:
    LayoutTest() {
        // The fill goes through a gradient with a fixed id. When several copies are drawn
        // together, each has to find its own gradient, or the colour tests fail.
        put("art/block.svg", R"svg(<!-- params: {w: 10, h: 10, fill: '#f00'} -->
<svg viewBox="0 0 $w $h"><linearGradient id="g"><stop stop-color="$fill"/></linearGradient>
<rect width="$w" height="$h" fill="url(#g)"/></svg>)svg");
    }

    // The assertion needs a function returning void and only leaves this helper; the test itself
    // carries on after a failure.
    void bakeLayouts(const std::string& source) {
        put("layouts/a/one.yaml", source);
        ASSERT_EQ(errorsOf(addLayoutTasks), "");
    }

    // The returned table points into the bytes kept in `files_`. Opening the same name again
    // replaces them, so earlier references to that file must no longer be used.
    const AnimationFile& file(const std::string& name) {
        return *GetAnimationFile((files_[name] = asset("gr/anim/a/" + name + ".bin")).data());
    }

    // An animation's parts are indexed by node id, so the name is first turned into an id. Unknown
    // names are not checked for and lead to a null dereference.
    static const AnimationPart& part(const AnimationFile& file, const char* animation, const char* name) {
        return *file.animations()->LookupByKey(animation)->parts()->Get(file.nodeNames()->LookupByKey(name)->id());
    }

    // Packs the channels as 0xRRGGBBAA, so opaque green is 0x00FF00FF. The first is widened to
    // unsigned, because shifting a large red by 24 would not fit an int.
    static std::uint32_t pixel(const Bitmap& bitmap, int x, int y) {
        const std::uint8_t* channels = bitmap.at(x, y);
        return std::uint32_t{channels[0]} << 24 | channels[1] << 16 | channels[2] << 8 | channels[3];
    }

private:
    std::map<std::string, std::string> files_;
};

TEST_F(LayoutTest, KeysBuildOnThePartAndTheBaseIsTheFirstFrame) {
    bakeLayouts(R"(
x:
  default: show
  parts:
    - {name: lid, picture: block, at: [5, 7], scale: 2, rotate: 10, parts: [{name: box, box: [200, 40]}]}
  animations:
    show:
      lid: {delay: 2, scale_x: {10 back: 1, 0: 0.5}, rotate: {0: 0, 4: 20}, hidden: {3: true, 5: true, 6: false}}
    idle: {loop: true, length: 30, lid: {dy: 3}}
)");
    const AnimationFile& x = file("x");
    // The last key of scale_x is at frame 10, moved by the delay of 2 to 12, and frames count from
    // 0.
    EXPECT_EQ(x.animations()->Get(0)->frameCount(), 13U);
    EXPECT_EQ(x.animations()->LookupByKey("idle")->loopMode(), LoopMode::Loop);
    // The part's y of 7 plus `dy: 3`. A value that never changes goes into the base and needs no
    // attribute.
    EXPECT_EQ(part(x, "idle", "lid").base()->y(), 10);
    EXPECT_EQ(part(x, "idle", "lid").attributes(), nullptr);
    EXPECT_EQ(part(x, "idle", "box").base()->scaleX(), 200);
    EXPECT_EQ(part(x, "idle", "box").base()->opacity(), 1);

    const AnimationPart& lid = part(x, "show", "lid");
    // The first frame's 0.5 times the part's own scale of 2, not the resting scale.
    EXPECT_EQ(lid.base()->scaleX(), 1);
    EXPECT_EQ(lid.base()->rotation(), 10);
    const Attribute& scale = *lid.attributes()->Get(0);
    // Keys come out in order of time although the source lists 10 before 0, both moved by the
    // delay.
    EXPECT_THAT(*scale.keys(), ElementsAre(2, 12));
    EXPECT_THAT(*scale.values_as_Float()->values(), ElementsAre(1, 2));
    EXPECT_FLOAT_EQ(scale.interpolations()->Get(0)->outValue(), 1.56F);
    EXPECT_FLOAT_EQ(scale.interpolations()->Get(0)->inFrame(), -3.6F);
    // Keyed rotation adds to the part's 10 and changes sign, -(10 + 0) and -(10 + 20), while the
    // base above keeps the plain 10.
    EXPECT_THAT(*lid.attributes()->Get(1)->values_as_Float()->values(), ElementsAre(-10, -30));
    // With the delay, the source frames 3, 5 and 6 are 5, 7 and 8. The second `true` changes
    // nothing and gets no key, and one at frame 0 gives the state before the first change.
    EXPECT_THAT(*lid.attributes()->Get(2)->keys(), ElementsAre(0, 5, 8));
    EXPECT_EQ(lid.attributes()->Get(2)->startState(), 0);
}

// The sizes are spread by the remainders, so i = 1 gives 94 by 126, and the colour rgb(i, 0, 9)
// identifies each picture.
TEST_F(LayoutTest, EveryCellShowsItsOwnColourToBeyondItsEdges) {
    constexpr int Count = 80;
    bakeLayouts(fmt::format(R"y(
x:
  cells:
    c$i: {{for: {{i: 1..{}}}, art: block, w: $(20 + i * 37 % 110 * 2), h: $(20 + i * 53 % 110 * 2), fill: 'rgb($i,0,9)'}}
)y",
                            Count));
    const AnimationFile& x = file("x");
    const TextureData& data = *x.textureData();
    // With a single page, a wrong page index in a cell could go unnoticed, so the test stops here.
    ASSERT_GT(data.textureNames()->size(), 1U) << "the pictures are to overflow a page";
    std::vector<Bitmap> pages;
    for (const auto* name : *data.textureNames()) {
        pages.push_back(Bitmap::decodePng(asset("gr/anim/a/" + name->str())));
    }
    for (int i = 1; i <= Count; ++i) {
        const auto* exported = x.exportedCells()->LookupByKey(rktlib::fnv1Hash(fmt::format("c{}", i)));
        const Cell& cell = *data.cells()->Get(exported->cell());
        EXPECT_EQ(cell.width(), 20 + i * 37 % 110 * 2);
        // Looks one pixel outside the cell at each of its four corners. The picture's colour must
        // reach that far, so that smoothing at the edge doesn't draw in a neighbour.
        for (const float column : {2 * cell.x() - 1, 2 * (cell.x() + cell.width())}) {
            for (const float row : {2 * cell.y() - 1, 2 * (cell.y() + cell.height())}) {
                EXPECT_EQ(pixel(pages[cell.texture()], column, row), i << 24 | 0x09FFU);
            }
        }
    }
}

TEST_F(LayoutTest, TwinsDifferAndNestedLayoutsCountInTheBounds) {
    bakeLayouts(R"(
x:
  landscape: {inner: {at: [100, 0]}}
  parts:
    - parts: [{name: inner, scale: 2, nest: {parts: [{picture: block, size: [{tall: 30, wide: 60}, 20], slice: 4}]}}]
    - {picture: block, at: [900, 0], hidden: true}
)");
    const auto bounds = [&](const char* name) {
        const BoundingBox& box = *file(name).boundingBox();
        return std::array{box.x(), box.y(), box.width(), box.height()};
    };
    // The upright picture is 30 by 20 at scale 2, so 60 by 40 around the origin. The wide one is
    // 120 across and centred on 100, hence 40 to 160. The hidden block at 900 is not counted.
    EXPECT_THAT(bounds("x"), ElementsAre(-30, -20, 60, 40));
    EXPECT_THAT(bounds("x_w"), ElementsAre(40, -20, 120, 40));
    // The nested layout is a file of its own, named by the first string of `x`. Its one sliced
    // picture takes 11 nodes in all.
    EXPECT_EQ(file(file("x").strings()->Get(0)->str()).nodeTree()->nodes()->size(), 11U);
}

TEST_F(LayoutTest, PlaceholdersOfBothShapesCanBeNamedFromOtherTasks) {
    put("layouts/a/one.yaml", "x: {landscape: true, parts: [{name: null_spot}, {name: spot}]}");
    const std::string errors = errorsOf([](Baker& baker) {
        addLayoutTasks(baker);
        baker.addTask("data", [](Task& task) {
            const std::pair<const char*, const char*> names[] = {
                {"x", "null_spot"}, {"x_w", "null_spot"}, {"x", "spot"}};
            for (const auto& [layout, part] : names) {
                task.refer(PlaceholderName, placeholderName(fmt::format("gr/anim/a/{}.bin", layout), part),
                           Location("data.yaml"));
            }
        });
    });
    // The comparison is exact, so the two `null_spot` references must have resolved; a part
    // without that prefix can't be referred to.
    EXPECT_EQ(errors, "data.yaml:1: there is no placeholder 'gr/anim/a/x.bin:spot'");
}

TEST_F(LayoutTest, ImagesJoinRecolouredPiecesAndLetteringIsBakedForEachLanguage) {
    put("text/t.yaml", "LONG: {en: A rather long label, ja: 骨, zhtw: 骨}");
    put("art/row.svg", R"svg(<svg viewBox="0 0 20 10"><for i="0..1">
<piece art="block" fill="$(if(i, '#00f', '#0f0'))" transform="translate($(i * 10) 0)"/></for></svg>)svg");
    put("images/i.yaml", "row.png: row\nrow.webp: row\nlabel.png: {text: LONG, width: 100, outline: '#000'}");
    ASSERT_EQ(errorsOf(addLayoutTasks), "");

    const Bitmap row = Bitmap::decodePng(asset("row.png"));
    EXPECT_EQ(row.width(), 40);
    EXPECT_EQ(pixel(row, 5, 5), 0x00FF00FFU);
    // The second piece starts at 10 units, pixel 20, so column 35 lies inside it.
    EXPECT_EQ(pixel(row, 35, 5), 0x0000FFFFU);
    // A WebP file starts with "RIFF" and a four-byte size, followed by this mark.
    EXPECT_EQ(asset("row.webp").substr(8, 4), "WEBP");
    // The row holds no lettering and gets no version for each language.
    EXPECT_EQ(asset("row_ja.png"), "");

    const int width = Bitmap::decodePng(asset("label.png")).width();
    EXPECT_NEAR(width, 200, 8);
    EXPECT_EQ(Bitmap::decodePng(asset("label_zhtw.png")).width(), width);
    // ja and zhtw have the same text, yet their pictures must differ, so the language affects the
    // drawing and not just the words.
    EXPECT_EQ((std::set{asset("label.png"), asset("label_ja.png"), asset("label_zhtw.png")}.size()), 3U);
}

TEST_F(LayoutTest, LongLetteringKeepsItsEnd) {
    put("images/i.yaml",
        "short.png: {literal: MMMMMMMM, align: left}\n"
        "long.png: {literal: MMMMMMMMMMMMMMMMMMMMMMMM, align: left}");
    ASSERT_EQ(errorsOf(addLayoutTasks), "");

    // Three times the letters must take about three times the width; lettering cut off or squeezed
    // would fall short.
    EXPECT_NEAR(Bitmap::decodePng(asset("long.png")).width(), 3 * Bitmap::decodePng(asset("short.png")).width(), 20);
}

// Both folders read the changed file, but only `third` differs. `second` leads to it and `first`
// doesn't, so dependence must be tracked by value and through other values, not by file.
TEST_F(LayoutTest, AChangedTemplateRebakesOnlyTheFoldersThatUseIt) {
    put("templates/t.yaml", "let: {first: 1, second: $third, third: 3}");
    put("layouts/b/two.yaml", "y: {parts: [{scale: $second}]}");
    bakeLayouts("x: {parts: [{scale: $first}]}");
    put("templates/t.yaml", "let: {first: 1, second: $third, third: 4}");
    EXPECT_THAT(bake(addLayoutTasks).secondsByTask, ElementsAre(Key("layouts/b")));
}

TEST_F(LayoutTest, NamesFaults) {
    put("art/broken.svg", "<svg viewBox='0 0 4 4'><g></svg>");
    put("art/loose.svg", "<!-- a\nnote -->\n<svg viewBox='0 0 4 4'><rect fill='$tone'/></svg>");
    const std::pair<const char*, const char*> cases[] = {
        {"x:\n parts:\n - {name: a, touch: true}", "one.yaml:3: unknown key 'touch'"},
        {"x: {parts: [{name: a}, {name: a}]}", "two parts named 'a'"},
        {"x: {parts: [{picture: gone}]}", "no picture content/art/gone.svg"},
        {"x: {parts: [{picture: {art: block, tone: 1}}]}", "unknown key 'tone'"},
        {"x: {parts: [{picture: broken}]}", "art/broken.svg:1: the picture is not valid SVG"},
        {"x: {parts: [{picture: loose}]}", "art/loose.svg:3: unknown name '$tone'"},
        {"x: {parts: [{picture: block, size: 30, slice: 5}]}", "do not fit"},
        {"x: {parts: [{nest: y}]}", "no layout 'y' to nest"},
        {"x: {parts: [{picture: {literal: 'a\U00010900'}}]}", "no font has every character"},
        {"x: {parts: [{nest: x}]}", "nests itself"},
        {"x: {parts: [{nest: {}, play: run}]}", "no animation 'run'"},
        {"x: {parts: [{name: button_a, nest: {animations: {'on': {}, 'off': {}}}}]}", "the widget 'button_a' needs"},
        {"x: {parts: [{particles: ../effect/gone}]}", "no asset 'gr/anim/effect/gone.bef'"},
        {"x: {animations: {enter: {loop: true}}}", "cannot loop"},
        {"x: {animations: {a: {lid: {x: 1}}}}", "no part 'lid'"},
        {"x: {animations: {a: {root: {x: {3 wobble: 1}}}}}", "unknown name 'wobble'"},
        {"x: {animations: {a: {root: {x: 1, dx: 2}}}}", "two keys"},
        {"x: {animations: {a: {root: {sound: Gone}}}}", "no sound 'Gone'"},
        {"x: {landscape: {lid: {scale: 2}}}", "no part 'lid'"},
    };
    for (const auto& [source, expected] : cases) {
        // Replaces the previous case's layout, so its fault can't show up again in this one.
        put("layouts/a/one.yaml", source);
        EXPECT_THAT(errorsOf(addLayoutTasks), HasSubstr(expected)) << source;
    }
}

}  // namespace
