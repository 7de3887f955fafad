/*
 * Builds a drawing from its YAML description in two stages: drawContent makes the art, lettering,
 * SVG or stacked layers, and applyPlacement then sizes, moves and fades the result. draw divides
 * the keys between the two and is called again for each layer. Only read, the entry point, rounds
 * the box, checks the size limits and remembers the drawing, so layers go through none of that.
 */
#include "bake/picture/PictureReader.h"

#include "bake/picture/Lettering.h"

namespace bake {
namespace {

constexpr int LargestSide = 4096;

// The order of the steps is part of the format: the box is settled first, fit works on that box,
// and at, scale and rotate act on the fitted result.
Drawing applyPlacement(Drawing drawing, const Yaml& placing) {
    if (placing.has("box") || placing.has("size")) {
        drawing.box = placing.has("box") ? Box::read(placing["box"]) : Box::centered(Pair::read(placing["size"]));
    }
    if (drawing.box.width <= 0 || drawing.box.height <= 0) {
        placing.fail("the picture needs a size or a box");
    }
    if (placing.has("fit")) {
        const Box box = drawing.box;
        const Pair room = Pair::read(placing["fit"]);
        // The smaller ratio keeps the proportions. A 200 by 100 box fitted into 50 by 50 is scaled
        // by 0.25 to 50 by 25 and centred, while the new box is the full 50 by 50.
        const double scale = std::min(room.x / box.width, room.y / box.height);
        drawing =
            drawing.placed({{-(box.x + box.width / 2) * scale, -(box.y + box.height / 2) * scale}, {scale, scale}});
        drawing.box = Box::centered(room);
    }
    if (placing.has("at") || placing.has("scale") || placing.has("rotate")) {
        const Pair at = Pair::read(placing, "at", {});
        // Descriptions count y upwards and drawings count it downwards, hence the sign.
        drawing = drawing.placed({{at.x, -at.y}, Pair::read(placing, "scale", {1, 1}), placing.get("rotate", 0.0)});
    }
    if (placing.has("opacity")) {
        drawing.markup = fmt::format(R"(<g opacity="{}">{}</g>)", placing["opacity"].number(), drawing.markup);
    }
    return drawing;
}

}  // namespace

std::shared_ptr<const Drawing> PictureReader::read(const Yaml& source) {
    // This inserts an empty pointer, which is filled only after the checks below have passed.
    std::shared_ptr<const Drawing>& known = known_[source.toString()];
    if (!known) {
        Drawing drawing = draw(source);
        drawing.box = drawing.box.roundedOut();
        if (!drawing.where.file) {
            drawing.where = source.location();
        }
        if (std::max(drawing.box.width, drawing.box.height) * Drawing::PixelsPerPoint > LargestSide ||
            std::min(drawing.box.width, drawing.box.height) < 1) {
            source.fail("a picture's sides are 1 to {} points long", LargestSide / Drawing::PixelsPerPoint);
        }
        known = std::make_shared<const Drawing>(std::move(drawing));
    }
    return known;
}

Drawing PictureReader::draw(const Yaml& source) {
    if (source.isScalar()) {
        return art_.draw(source, Yaml::map({}, source.location()));
    }
    static const std::set<std::string> PlacingKeys = {"box", "size", "fit", "at", "scale", "rotate", "opacity"};
    const Yaml parameters = source.has("art") ? art_.parameters(source["art"]) : Yaml();
    std::vector<Yaml::Entry> content;
    std::vector<Yaml::Entry> placing;
    for (const Yaml::Entry& entry : source.entries()) {
        // A key that the art declares as its own parameter goes to the art, even if it is also a
        // placing key such as size.
        const bool isParameter = std::ranges::count(parameters.entries(), entry.key, &Yaml::Entry::key) > 0;
        (PlacingKeys.contains(entry.key) && !isParameter ? placing : content).push_back(entry);
    }
    return applyPlacement(drawContent(Yaml::map(content, source.location())), Yaml::map(placing, source.location()));
}

Drawing PictureReader::drawContent(const Yaml& source) {
    if (source.has("art")) {
        return art_.draw(source["art"], source);
    }
    if (source.has("text") || source.has("literal")) {
        return drawLettering(task_, source);
    }
    source.allowKeys({"art", "text", "literal", "svg", "layers"});
    if (source.has("svg")) {
        return {art_.resolve(source["svg"])};
    }
    Drawing all;
    // Later layers are painted over earlier ones.
    for (const Yaml& layer : source["layers"].items()) {
        const Drawing one = draw(layer);
        all.markup += one.markup;
        all.box = all.box.united(one.box);
    }
    return all;
}

}  // namespace bake
