#pragma once

#include <memory>
#include <optional>

#include "engine/render/ClippingRectangleNode.h"
#include "foundation/CreateFunc.h"
#include "scene/plant/EquipmentNodeFactory.h"
#include "ui/dialogs/ITutor.h"

class IBoxNodeAdapter;
class IFunglingNodeAdapter;
class IMoldNodeAdapter;
class IWoodNodeAdapter;
class PlantLogic;

/// The view of one log, and the owner of its simulation, which has it build the background, the box, the equipment
/// and the log itself.
class PlantLayer : public engine::ClippingRectangleNode, public ITutor, public rktlib::create_func<PlantLayer> {
public:
    using rktlib::create_func<PlantLayer>::create;

    enum class LayoutType {
        Normal,  ///< the middle of the background
        Zoom,    ///< its whole width, for half of a landscape screen
    };

    /// Where the log's middle and the background's bottom edge stand in the root, and how far the box and the heater
    /// stand above their places on the floor (below them where negative), in design units. The heater rises with the
    /// box, and drops only where the log cannot stand high enough to show the bottom row over it: upright, its feet and
    /// the glow of its key kinds.
    struct Placement {
        float woodY;
        float backgroundY;
        float boxLift = 0;
        float heaterLift = 0;

        bool operator==(const Placement&) const = default;
    };
    /// What the garden's pictures reach, in design units, as the markers of their layouts say (docs/content.md).
    struct Figures {
        float boxY;           ///< the box's place on the floor above the background's bottom edge: `null_box`
        float floorBottom;    ///< the lowest of the floor's pictures, above that edge: `null_floor_bottom`
        float propUnderWood;  ///< a log's middle this high above that edge leaves the prop whole: `null_wood_over_prop`
        float canopyHeight;   ///< above the log's middle, most of the caps of its top row: the log's `null_canopy`
        float logDepth;  ///< from the log's middle down to the bottom of its shadow: the log's `null_shadow_bottom`
        float rowDepth;  ///< from the log's middle down to the lowest of its bottom row's Funglings: `null_row_bottom`
        float heaterY;   ///< the heater's place on the floor above the background's bottom edge: `null_heater`
        /// From the log's middle down to the lowest that the glow of its bottom row's key kinds reaches, which an
        /// upright screen keeps clear of the box and the heater: the log's `null_wheel_bottom`.
        float wheelDepth;
        // As the pictures are drawn, at rest.
        float boxHeight = 0;     ///< from the box's origin up to the top of its back or its front, before the log
        float boxDepth = 0;      ///< from its origin down to the lowest point of its front
        float heaterHeight = 0;  ///< from the heater's origin up to its top; none without a heater
        float heaterDepth = 0;   ///< from its origin down to its lowest point
        /// From the log's middle up to the highest that the light and the humidifier reach as they hang, which a turned
        /// screen keeps below the top bar; none without them.
        float hangingHeight = 0;
    };
    /// Reads the markers of a background and a log.
    static Figures measure(AnimationSpriteNode& background, AnimationSpriteNode& wood);
    /// How far above its feet a tall kind reaches grown, in the log's units: the log's `null_grown_top`.
    static float getGrownReach(AnimationSpriteNode& wood);

    /// Where the scene's bars stand, in world points, as the Hud tells: the lowest of the top bar, the highest of the
    /// bottom bar, the highest of the bottom bar's buttons, and the bottom of the room, above the banner's band and the
    /// safe inset; and the room's left and right edges, inside the safe insets.
    struct Bars {
        float top;
        float bottom;
        float buttons;
        float band;
        float left;
        float right;

        bool operator==(const Bars&) const = default;
    };
    /// The same in a root, in its units from its bottom edge, and how far the pieces keep from the bars.
    struct Room {
        float top;
        float bottom;
        float buttons;
        float band;
        float clearance;
    };
    /// For a root of this design size with such room between the bars.
    static Placement place(engine::Size root, LayoutType type, const Room& room, const Figures& figures);
    /// The design width of the root of a layer so wide, whose bars leave `room` of its height, with `clearance` to keep
    /// from each, in the layer's units, and whose bottom bar's buttons stand `buttonsBelowBar` lower than its reach.
    /// Where that is too short for the garden at the normal width, the root widens, which shows more of the
    /// background's sides and makes every piece smaller, until the box and the heater stand clear of the log's
    /// Funglings between the bars, and turned, the light and the humidifier hang below the top bar too; or until the
    /// background's whole width is shown.
    static float fitWidth(LayoutType type, float layerWidth, float room, float clearance, const Figures& figures,
                          float buttonsBelowBar = 0);

    ~PlantLayer() override;
    bool init(int plantIndex, engine::Size size, LayoutType type);
    /// From here on the simulation drives no view and must not run.
    void onExit() override;
    /// Runs the simulation, while it grows; the scene calls it once a frame.
    void update(float dt) override;
    /// Whether a log grows: the seasonal one only from when it is first seen, and what is put on it before then waits.
    static bool isGrowing(int plantIndex);
    engine::Size getContentSize() const override;

    const std::shared_ptr<PlantLogic>& getPlantLogic() const { return log_; }

    /// Follow it with refreshEquipments(). Place the layer first: the bars are measured on screen.
    void resizeLayer(engine::Size size, LayoutType type);
    /// Places the pieces again where the bars have moved.
    void setBars(const Bars& bars);
    float getGrownReach() const;
    /// Builds every piece anew.
    void refreshEquipments();

    /// 0: swipe across the log. 1: tap the first mold.
    bool showFinger(Finger* finger, const std::vector<int>& params) override;

    // For the simulation. The background must come before the box and the heater.

    void setupBackground(std::uint32_t id);
    void setupLight(std::uint32_t id);
    void setupHumidifier(std::uint32_t id);
    void setupHeater(std::uint32_t id);
    void setupBox(std::uint32_t id);
    void setupWood(std::uint32_t id);

    std::unique_ptr<IWoodNodeAdapter> createWoodNode();
    std::unique_ptr<IFunglingNodeAdapter> createFunglingNode();
    std::unique_ptr<IBoxNodeAdapter> createBoxNode();
    std::unique_ptr<IMoldNodeAdapter> createMoldNode(int slot);

private:
    using Piece = engine::RefPtr<AnimationSpriteNode>;

    void createEnvironmentEffects();
    void refreshEnvironmentEffects();
    void replacePiece(Piece& piece, EquipmentNodeFactory::EquipmentType type, std::uint32_t id, int zOrder);

    /// The background, the box and the log are there, whose figures place every piece.
    bool isReady() const;
    void layoutEquipments();
    /// Scales the root to the width that fitWidth() gives for the layer's size and its bars.
    void fitRoot();
    void placeBackground();
    /// Lowers the sky with its scenery, behind the floor, so far as keeps the sky's own pictures, such as a moon, below
    /// the root's top.
    void placeOverhead();
    void placeWood();
    void placeLight();
    void placeHumidifier();
    void placeHeater();
    void placeBox();

    // In the root's space.
    engine::Vec2 originOf(const engine::Node& node) const;
    Figures getFigures() const;
    Placement getPlacement() const;
    Room getRoom() const;
    float getWoodY() const;
    /// How much lower the light and the humidifier hang beside a log on a layer of this shape.
    float getWideDrop() const;
    float getLightY(float woodY) const;
    float getHumidifierY(float woodY) const;
    /// How far inside the layer's edges they hang.
    float getSideInset() const;
    /// Turned, where the light and the humidifier hang, inside what the safe insets leave of the layer.
    float getLightX() const;
    float getHumidifierX() const;

    LayoutType layoutType_ = LayoutType::Normal;
    engine::Size size_;
    std::optional<Bars> bars_;  ///< none until the scene has laid out its bars
    std::shared_ptr<PlantLogic> log_;
    engine::RefPtr<engine::Node> root_;  ///< its size is the design size, and its scale fits that to the layer
    Piece background_;
    float overheadY_ = 0;  ///< where the background's layout puts its part "overhead"
    Piece light_;
    Piece humidifier_;
    Piece heater_;
    /// From the origins of the heater and the box's front down to their lowest and up to their highest points, at rest,
    /// in their own units.
    engine::Vec2 heaterReach_;
    engine::Vec2 boxReach_;
    /// From the origins of the light and the humidifier up to their highest points, at rest, in their own units.
    float lightTop_ = 0;
    float humidifierTop_ = 0;
    /// From the light's origin to the left of its lamp as it sways, and from the humidifier's to its right, in their
    /// own units.
    float lampLeft_ = 0;
    float humidifierRight_ = 0;
    Piece boxRear_;
    Piece boxFront_;
    Piece wood_;
    Piece lampGlow_;
    Piece woodGlow_;
    engine::RefPtr<engine::Node> orb_;
    /// Holds the creatures in flight, and cuts them off inside the box.
    engine::RefPtr<engine::ClippingRectangleNode> harvesting_;
};
