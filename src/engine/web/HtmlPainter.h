/*
 * Answers litehtml's questions about fonts, text widths and picture sizes during layout, then
 * carries out its draw calls with the same font handles. Bodies of pictures and style sheets come
 * in through the constructor, and the addresses that were lacking can be read back. No member
 * takes bodies later, so a caller who has fetched them needs a new painter.
 */
#pragma once

#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <litehtml/litehtml.h>

#include "engine/text/TextLayout.h"

namespace engine {

/// Gives litehtml its fonts, pictures and style sheets, and paints for it with Cairo. Lengths are CSS pixels.
class HtmlPainter final : public litehtml::document_container {
public:
    /// Bodies by absolute address.
    using Resources = std::map<std::string, std::string>;

    HtmlPainter(std::string baseUrl, Resources resources, PixelSize viewport);

    std::string resolve(const std::string& reference, const std::string& base = {}) const;
    /// The pictures and style sheets that the page asked for and that were not among the resources.
    const std::set<std::string>& getWantedUrls() const { return wanted_; }

    // The handle returned here is the address of an entry in fonts_, and comes back in
    // text_width() and draw_text(). `metrics` is an output, from which litehtml places its lines.
    litehtml::uint_ptr create_font(const char* faces, int size, int weight, litehtml::font_style style,
                                   unsigned int decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    // The pieces handed to the callbacks become separate text elements in litehtml, so this
    // division decides where a line can break.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;
    /// CSS counts 96 pixels and 72 points to the inch.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    // The same as 12 points through pt_to_px(): 12 * 4 / 3 = 16.
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return GameFont; }

    void draw_text(litehtml::uint_ptr canvas, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr canvas, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr canvas, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr canvas, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;

    // The returned picture is dropped: the call counts only for what findPicture() leaves in the
    // painter.
    void load_image(const char* source, const char* base, bool) override { findPicture(source, base); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    // Null is replaced first, since a std::string can't be built from it. resolve() runs before
    // the assignment, so baseUrl_ still holds the old base meanwhile.
    void set_base_url(const char* url) override { baseUrl_ = resolve(url ? url : ""); }
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    // What a page for reading can do without.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null makes litehtml build its own element for the tag.
        return nullptr;
    }

private:
    const std::string* findResource(const std::string& url);
    Image* findPicture(const char* source, const char* base);

    std::string baseUrl_;
    Resources resources_;
    PixelSize viewport_;
    std::set<std::string> wanted_;
    std::set<std::string> importedSheets_;
    std::map<std::string, std::optional<Image>> pictures_;  ///< in Cairo's byte order
    // A list, because its elements stay where they are as it grows; in a vector, growth would
    // leave earlier handles dangling. delete_font() removes nothing from it.
    std::list<TextStyle> fonts_;                            ///< a font's handle is its address
};

}  // namespace engine
