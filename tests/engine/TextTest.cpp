/*
 * Checks text by what reaches the screen and by what edit boxes report. Labels and rich text are
 * put on a stage, drawn into an image of Area's size and judged by single pixels or by the box
 * round their ink, which keeps the tests free of stored reference pictures. The edit box tests
 * play taps and keys and compare one string in which the delegate calls are logged in order. The
 * text language is shared between tests, so those that change it set it back to English.
 */
#include "engine/render/Renderer.h"
#include "engine/text/EditBox.h"
#include "engine/text/RichText.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr Rect Area{0, 0, 300, 200};

/// The box round everything drawn, y up.
Rect inkOf(const Image& image) {
    // Grows by one pixel-sized square at a time and stays as it began if nothing was drawn. Faint
    // edge pixels count too, since an alpha of 1 is enough.
    Rect ink;
    for (int y = 0; y < image.getSize().height; ++y) {
        for (int x = 0; x < image.getSize().width; ++x) {
            if (pixelAt(image, x, y).a > 0) {
                ink = ink.merged(Rect(x, y, 1, 1));
            }
        }
    }
    return ink;
}

class LabelTest : public testing::Test {
protected:
    // Centres the label on Area. Labels from earlier calls stay in the scene, but renderToImage is
    // given a single label, so they don't disturb a later picture.
    Label* addLabel(const std::string& text, float fontSize, Size box = {}, const std::string& font = GameFont) {
        Label* label = Label::create(text, font, fontSize, box);
        label->setPosition(Area.center());
        stage.scene().addChild(label);
        return label;
    }

    Stage stage;
};

TEST_F(LabelTest, AlignsInsideItsBox) {
    Label* label = addLabel("H", 30, Area.size());
    // The box fills Area, so the expected centres mirror each other: 11 from the left edge and 20
    // from the top become 300 - 11 = 289 and 20 from the bottom.
    for (const auto& [horizontal, vertical, center] :
         {std::tuple{TextHAlignment::Left, TextVAlignment::Top, Vec2{11, 180}},
          {TextHAlignment::Center, TextVAlignment::Center, {150, 100}},
          {TextHAlignment::Right, TextVAlignment::Bottom, {289, 20}}}) {
        label->setAlignment(horizontal, vertical);
        EXPECT_LT(inkOf(renderToImage(*label, Area)).center().distance(center), 3);
    }
}

TEST_F(LabelTest, WrapsAndTellsWhatDoesNotFit) {
    // Ten full-width characters of size 20 make a line of 200. A width of 110 has room for five of
    // them, as a sixth would need 120, which gives two lines.
    Label* label = addLabel("あいうえおかきくけこ", 20);
    EXPECT_NEAR(label->getContentSize().width, 200, 1);
    // A height of 0 leaves the box open downwards, so the text can't overflow it. The 30 set below
    // is too little for two lines.
    label->setDimensions({110, 0});
    EXPECT_NEAR(label->getContentSize().height, 2 * 20 * TextLayout::LineHeight, 1);
    EXPECT_FALSE(label->overflowsBox());
    label->setDimensions({110, 30});
    EXPECT_TRUE(label->overflowsBox());

    label->setString("Aa 菌 蕈寶 ★");
    EXPECT_FALSE(label->hasMissingGlyph());
    // The first character is from a private use plane, and the byte ff can't occur in UTF-8.
    label->setString("\U0010FABC and invalid \xff");
    EXPECT_TRUE(label->hasMissingGlyph());
}

TEST_F(LabelTest, ScaledUpItIsAsSharpAsALargerFont) {
    // Counts pixels of the pure colour only. Blurred edges are mixtures and drop out, so a
    // stretched small picture would come out with a different count.
    const auto countSolid = [](const Image& image) { return std::ranges::count(image.getPixels(), Color4{255, 0, 0}); };
    Label* large = addLabel("Fun", 80);
    Label* small = addLabel("Fun", 10);
    large->setTextColor(Color3{255, 0, 0});
    small->setColor({255, 0, 0});
    // Draws the small label at its own size first, so that the scaled drawing has to replace
    // glyphs that already exist. Scaled by 8, size 10 equals the large label's 80.
    renderToImage(*small, Area);
    small->setScale(8);
    const auto solid = countSolid(renderToImage(*large, Area));
    EXPECT_GT(solid, 1000);
    EXPECT_NEAR(countSolid(renderToImage(*small, Area)), solid, solid / 20);
}

TEST_F(LabelTest, WhileZoomingItKeepsItsPixelsAndAtRestItGetsNewOnes) {
    Label* label = addLabel("Fun", 40);
    Renderer renderer;
    // Draws one live frame at the given scale and returns the bytes held by all textures, which
    // shows whether the label got new pixels.
    const auto bytesAt = [&](float scale) {
        label->setScale(scale);
        renderer.begin(Area, {0, 0, 300, 200}, Renderer::Pass::Live);
        label->visit(renderer, {});
        return Texture::getTotalBytes();
    };
    const size_t first = bytesAt(1);
    EXPECT_EQ(bytesAt(1.1f), first);
    // The scale differs from the frame before at 1.1 and at the first 1.2, so the label counts as
    // moving. The second 1.2 repeats the scale, and only then is the larger texture made.
    EXPECT_EQ(bytesAt(1.2f), first);
    EXPECT_GT(bytesAt(1.2f), first);
}

TEST_F(LabelTest, HanCharactersTakeTheFormOfTheLanguage) {
    // The language is set before the label is created. The character is 100 wide and centred on
    // 150, so it takes up 100 to 200.
    const auto draw = [&](const char* language, const char* text) {
        setTextLanguage(language);
        return renderToImage(*addLabel(text, 100), Area);
    };
    // The full stop sits in the corner in Japanese and in the middle in traditional Chinese.
    EXPECT_LT(inkOf(draw("ja", "。")).center().x, 130);
    EXPECT_NEAR(inkOf(draw("zhtw", "。")).center().x, 150, 5);
    setTextLanguage("en");
}

TEST_F(LabelTest, LettersAndFiguresInALineComeFromTheFaceOfItsLanguage) {
    const struct {
        const char* language;
        const char* text;
        const char* face;
    } lines[] = {
        {"en", "Find 4 kinds", "M PLUS 1"},
        {"ja", "はじめの4本 OK", "M PLUS 1"},
        {"zhtw", "每根的前4朵 OK", "Noto Sans CJK TC"},
    };
    for (const auto& [language, text, face] : lines) {
        setTextLanguage(language);
        // The default font must fill the same ink box as the face named outright. Letters or
        // figures taken from another face would be likely to change the width of the line.
        EXPECT_EQ(inkOf(renderToImage(*addLabel(text, 30), Area)),
                  inkOf(renderToImage(*addLabel(text, 30, {}, face), Area)))
            << language;
    }
    setTextLanguage("en");
}

TEST_F(LabelTest, RichTextColoursItsLinksAndOpensTheOneTapped) {
    std::vector<std::string> opened;
    auto* text = RichText::create("■&amp;<br/><a href='terms'>■</a><a href='privacy'>■</a>", {40, "#ff0000", "#0000ff"},
                                  Area.size(), TextHAlignment::Left,
                                  [&](const std::string& target) { opened.push_back(target); });
    text->setPosition(Area.center());
    stage.scene().addChild(text);
    // The plain string has the entity decoded, the break turned into a newline and the link tags
    // left out.
    EXPECT_EQ(text->getString(), "■&\n■■");
    const Image image = renderToImage(*text, Area);
    EXPECT_THAT(pixelAt(image, 20, 174), IsColor(Color4{255, 0, 0}));
    EXPECT_THAT(pixelAt(image, 20, 122), IsColor(Color4{0, 0, 255}));

    // With a size of 40, the second line holds "terms" from x 0 to 40 and "privacy" from 40 to 80.
    // The first tap hits plain text, the third lies past the end of the line and the last below
    // the text, so two of the five open something.
    for (const Vec2 point : {Vec2{20, 174}, {60, 122}, {200, 122}, {20, 122}, {20, 20}}) {
        stage.tap(point);
    }
    EXPECT_THAT(opened, testing::ElementsAre("privacy", "terms"));
    // In turn: a link that is not closed, an unknown tag, a bare ampersand and a closing tag that
    // nothing opened.
    for (const char* malformed : {"<a>open", "<blink>x</blink>", "a & b", "</markup>"}) {
        EXPECT_FALSE(Markup::parse(malformed, {})) << malformed;
    }
}

// Acts as the delegate of its own boxes and writes the calls into one string: +name for the begin,
// [text] for a change, -name for the return. A missing, doubled or misplaced call thus shows up in
// a single comparison.
class EditBoxTest : public testing::Test, public EditBoxDelegate {
protected:
    EditBox* addBox(const char* name, Vec2 position) {
        EditBox* box = EditBox::create({200, 50});
        box->setName(name);
        box->setPosition(position);
        box->setDelegate(this);
        stage.scene().addChild(box);
        return box;
    }

    void editBoxEditingDidBegin(EditBox* box) override { heard += "+" + box->getName(); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard += "[" + text + "]"; }
    void editBoxReturn(EditBox* box) override { heard += "-" + box->getName(); }

    // Stands before the stage and is therefore destroyed after it, so a box that reports during
    // the stage's teardown still finds the string.
    std::string heard;
    Stage stage;
};

TEST_F(EditBoxTest, EditsWholeCharactersUpToItsLimit) {
    EditBox* box = addBox("a", {100, 100});
    box->setMaxLength(4);
    // Text set from code is not reported: the log begins with the +a of the tap. That tap lands
    // right of the text and leaves the cursor at its end.
    box->setText("き");
    stage.tap({190, 100});
    // Text still being composed is not part of getText(), and Backspace works on it before it
    // touches the real text.
    box->setComposition("のk");
    box->pressKey(EditBox::Key::Backspace);
    EXPECT_EQ(box->getText(), "き");
    // The newline is dropped and the limit of 4 counts characters, not bytes: one is there, three
    // fit and the last is cut. The "!" then finds the box full and causes no report.
    box->insertText("の\nこです");
    box->insertText("!");
    box->pressKey(EditBox::Key::Left);
    box->pressKey(EditBox::Key::Backspace);
    // Backspace at the very start changes nothing and stays silent, while Delete takes the
    // character after the cursor.
    box->pressKey(EditBox::Key::Home);
    box->pressKey(EditBox::Key::Backspace);
    box->pressKey(EditBox::Key::Delete);
    box->pressKey(EditBox::Key::Done);
    EXPECT_EQ(heard, "+a[きのこで][きので][ので]-a");
}

TEST_F(EditBoxTest, EveryWayOfLeavingReportsOneReturn) {
    addBox("a", {100, 100});
    EditBox* second = addBox("b", {100, 200});
    auto* button = create<Node>();
    // Sits above the boxes and swallows touches right of 300. The box must still notice such a tap
    // and report its return before the button hears of it.
    button->addTouchListener()->onBegan = [&](const Touch& touch, Event& event) {
        if (touch.location.x > 300) {
            heard += " button ";
            event.stopPropagation();
        }
        return false;
    };
    button->addKeyListener([&](KeyCode, Event&) { heard += " back "; });
    stage.scene().addChild(button, 100);

    // The second tap hits the box that already has the focus and adds nothing. The third moves
    // from one box to the other, and the return of the first comes before the begin of the second.
    for (const Vec2 point : {Vec2{100, 100}, {120, 100}, {100, 200}, {400, 400}, {100, 100}}) {
        stage.tap(point);
    }
    // The first Back only ends the editing and doesn't get to the button's listener. The second
    // finds no focused box and does.
    stage.input.keyPressed(KeyCode::Back);
    stage.input.keyPressed(KeyCode::Back);
    stage.tap({100, 200});
    second->removeFromParent();
    EXPECT_EQ(heard, "+a-a+b-b button +a-a back +b-b");
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

}  // namespace
