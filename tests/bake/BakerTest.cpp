/*
 * Bakes tiny content folders and checks which tasks run again, what the errors say and what ends
 * up in the asset folder. Most tests share one step that makes a task of each YAML file under
 * `copy`; each bake uses a new Baker, so what it knows of earlier runs comes from disk. The last
 * test exercises the cache by itself.
 */
#include "bake/BakeFixture.h"
#include "schemas/EffectList_generated.h"

using namespace bake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;

namespace {

using BakerTest = BakeFixture;

/// One task a file: writes the text that it names, and may define or refer to a sound.
void addCopyTasks(Baker& baker) {
    for (const std::string& path : baker.sources().list("copy", ".yaml")) {
        baker.addTask(path, [path](Task& task) {
            const Yaml file = task.readYaml(path).allowKeys({"to", "text", "defines", "plays"});
            task.write(file["to"].string(), task.text(file["text"]).byLanguage[0]);
            if (file.has("defines")) {
                task.define("sound", file["defines"].string());
            }
            if (file.has("plays")) {
                task.refer("sound", file["plays"].string(), file["plays"].location());
            }
        });
    }
}

TEST_F(BakerTest, RunsOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    put("text/t.yaml", "{A: one, B: two}");
    put("copy/a.yaml", "{to: a, text: A}");
    put("copy/b.yaml", "{to: b, text: B}");
    EXPECT_EQ(bake(addCopyTasks).secondsByTask.size(), 2U);
    EXPECT_THAT(bake(addCopyTasks).secondsByTask, IsEmpty());

    put("text/t.yaml", "{A: one, B: three}");
    // Both tasks read a text from the changed file, but A is still the same: dependencies are
    // tracked by text, not by file.
    EXPECT_THAT(bake(addCopyTasks).secondsByTask, ElementsAre(Key("copy/b.yaml")));
    EXPECT_EQ(asset("b"), "three");

    std::filesystem::remove(assetFolder() / "a");
    // No source has changed; the missing output alone makes its task run again.
    EXPECT_THAT(bake(addCopyTasks).secondsByTask, ElementsAre(Key("copy/a.yaml")));

    put("copy/a.yaml", "{to: moved, text: A}");
    std::filesystem::remove(contentFolder() / "copy/b.yaml");
    EXPECT_EQ(errorsOf(addCopyTasks), "");
    // A missing asset reads as empty, so the sum is "one" only if the old `a` and `b` are gone.
    EXPECT_EQ(asset("a") + asset("b") + asset("moved"), "one");
}

TEST_F(BakerTest, FaultsNameTheirLineAndFailEveryBakeUntilMended) {
    const struct {
        const char* path;
        const char* text;
        const char* error;
    } cases[] = {
        {"copy/a.yaml", "to: a\ntext: A\ncolour: red", "content/copy/a.yaml:3: unknown key 'colour'"},
        {"copy/a.yaml", "to: a\nto: b", "a.yaml:2: the key 'to' is given twice"},
        {"copy/a.yaml", "to: a\ntext: [", "a.yaml:2: "},
        {"copy/a.yaml", "to: a\ntext: Z", "a.yaml:2: no file in content/text has the text 'Z'"},
        {"copy/a.yaml", "to: a\ntext: A\nplays: bang", "a.yaml:3: there is no sound 'bang'"},
        {"copy/a.yaml", "{to: b, text: A}", "'b' is made by both"},
        {"copy/a.yaml", "{to: ../a, text: A}", "inside the asset folder"},
        {"text/u.yaml", "\nA: again", "u.yaml:2: the text 'A' is already given at content/text/t.yaml:1"},
        {"text/u.yaml", "B: {en: a, ja: b}", "u.yaml:1: 'zhtw' is missing"},
        {"text/u.yaml", "B:\n en: '{} {}'\n ja: '{1}{0}'\n zhtw: '{}'", "u.yaml:4: the placeholders of 'zhtw' differ"},
        {"text/u.yaml", "B: 'a } b'", "unbalanced brace"},
    };
    put("text/t.yaml", "A: '{{one}}'");
    put("copy/b.yaml", "{to: b, text: A, defines: pop}");
    for (const auto& [path, text, error] : cases) {
        // Every case starts from content that bakes without errors, so the message can come only
        // from the one file replaced below.
        put("copy/a.yaml", "{to: a, text: A, plays: pop}");
        put("text/u.yaml", "");
        EXPECT_EQ(errorsOf(addCopyTasks), "");
        put(path, text);
        EXPECT_THAT(errorsOf(addCopyTasks), HasSubstr(error));
        // Nothing has changed since the last bake, yet the error must return: a failed task may
        // not count as done.
        EXPECT_THAT(errorsOf(addCopyTasks), HasSubstr(error));
    }
}

TEST_F(BakerTest, ABufferThatTheVerifierRefusesIsNotWritten) {
    const auto addListTask = [](Baker& baker) {
        baker.addTask("list", [](Task& task) {
            flatbuffers::FlatBufferBuilder builder;
            // Where the list's entries belong, a number that points far beyond the buffer.
            const auto start = builder.StartTable();
            // The value differs from the default of 0, as the builder would otherwise leave the
            // field out and the verifier would find nothing wrong.
            builder.AddElement<std::uint32_t>(EffectList::VT_ENTRIES, 0x7FFFFFF0, 0);
            builder.Finish(flatbuffers::Offset<EffectList>(builder.EndTable(start)));
            task.writeBuffer<EffectList>("gd/el.bin", builder);
        });
    };
    EXPECT_THAT(errorsOf(addListTask), HasSubstr("gd/el.bin:1: the verifier refuses the baked buffer"));
    EXPECT_FALSE(std::filesystem::exists(assetFolder() / "gd/el.bin"));
}

TEST(CacheTest, DoesEachWorkOnceAndWorksWithoutAFolder) {
    const TemporaryDirectory folder;
    int runs = 0;
    const auto work = [&] { return std::to_string(++runs); };
    // The counter shows whether the work ran. A second Cache on the same folder still answers "1",
    // so results are kept on disk.
    EXPECT_EQ(Cache(folder.path()).get({"ab", "c"}, work), "1");
    EXPECT_EQ(Cache(folder.path()).get({"ab", "c"}, work), "1");
    // Joined together, both keys read "abc"; the borders between their parts must count as well.
    EXPECT_EQ(Cache(folder.path()).get({"a", "bc"}, work), "2");
    // Nothing can be created below `/dev/null`, so the work runs again and its result is returned
    // without being kept.
    EXPECT_EQ(Cache("/dev/null/unwritable").get({"ab", "c"}, work), "3");
}

}  // namespace
