#include "scene/plant/PlantLayer.h"

#include <algorithm>

#include "animation/AnimationSpriteNode.h"
#include "animation/effects/OrbEffect.h"
#include "quest/script/ScriptManager.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/plant/BoxNodeAdapter.h"
#include "scene/plant/FunglingNodeAdapter.h"
#include "scene/plant/MoldNodeAdapter.h"
#include "scene/plant/PlantLogicDelegateForLayer.h"
#include "scene/plant/WoodNodeAdapter.h"
#include "ui/dialogs/Finger.h"
#include "ui/scene/BaseScene.h"

using namespace engine;
using EquipmentType = EquipmentNodeFactory::EquipmentType;

namespace {

enum ZOrder {
    BackgroundZ = 100,
    HangingZ = 200,
    WoodZ = 300,
    HeaterZ = 400,
    BoxRearZ = 500,
    HarvestingZ = 650,
    BoxFrontZ = 700,
    EffectZ = 800,
    FingerZ = 900,
};

enum Spot { Harvest = 0, FirstMold = 1 };

constexpr float NormalWidth = 640;
constexpr float ZoomWidth = 800;
/// What the normal layout cuts off each side of the background.
constexpr float SideMargin = (ZoomWidth - NormalWidth) / 2;
/// The most of the background that a turned screen shows across a half, whose sides are drawn so wide
/// (layouts/garden/backgrounds.yaml).
constexpr float WidestZoomWidth = 1280;

/// Between these heights the log rises above the middle, and the background slides up to its full height.
constexpr float ShortHeight = 960;
constexpr float TallHeight = 1136;
constexpr float TallWoodLift = 80;
constexpr float BackgroundSlideDivisor = 1.5f;

/// From the log's middle up to their lowest points.
constexpr float LightClearance = 190;
constexpr float HumidifierClearance = 200;
/// A root shorter than these rules were made for leaves the log, the box and the floor too little room between the
/// scene's bars. In landscape the bottom bar's buttons stand lower than its reach: the box and the heater, whose
/// bottoms are the floor's highest, clear them, and the rest of the floor keeps above the bottom of the room. The
/// pieces keep this far from the bars, in UI points.
constexpr float BarClearance = 4;
/// fitWidth() widens the root until the heater just fits over the bottom bar; a heater that misses by no more than
/// this, in design units, misses by rounding and stays on the bar.
constexpr float FitRounding = 0.5f;
/// The sky's pictures stay this far below the root's top.
constexpr float OverheadClearance = 6;

/// A lamp sways a few degrees about its hook, and its lowest corner moves sideways by up to this share of its height.
constexpr float LampSwayShare = 0.05f;
/// In a layer at least this wide for its height, both hang lower.
constexpr float WideAspect = 0.7425f;
constexpr float WideDrop = 60;
/// Shows the harvest hand as its picture is drawn; at 0 degrees a hand is turned to point left.
constexpr float HarvestFingerDegrees = -90;

void hidePart(AnimationSpriteNode& layout, const char* name) {
    layout.disableUpdating(name, AnimationSpriteNode::DirtyFlag::Visible);
    layout.part(name)->setVisible(false);
}

/// In the layout's own space.
float getBottomOfPart(AnimationSpriteNode& layout, const char* name) {
    return layout.convertToNodeSpace(layout.part(name)->getWorldBoundingBox().origin()).y;
}

/// How far below and above the layout's origin its part reaches with what it shows, in the layout's own space: the
/// lowest y and the highest.
Vec2 getReachOfPart(AnimationSpriteNode& layout, const char* name) {
    const Rect box = layout.part(name)->getCascadeBoundingBox();
    return {layout.convertToNodeSpace(box.origin()).y, layout.convertToNodeSpace({box.x, box.top()}).y};
}

}  // namespace

bool PlantLayer::init(int plantIndex, Size size, LayoutType type) {
    addChild(root_ = engine::create<Node>());
    root_->addChild(harvesting_ = ClippingRectangleNode::create(), HarvestingZ);
    createEnvironmentEffects();

    log_ = PlantLogic::create(std::make_unique<PlantLogicDelegateForLayer>(*this));
    log_->plantIndex = plantIndex;
    log_->initialize(plantIndex);
    resizeLayer(size, type);
    if (plantIndex == 0) {
        ScriptManager::getInstance().registerTutor("Plant", this);
    }
    return true;
}

// A layer that never came on stage has had no onExit(), and others may still hold its log.
PlantLayer::~PlantLayer() {
    log_->setDelegate(nullptr);
}

void PlantLayer::onExit() {
    ClippingRectangleNode::onExit();
    log_->setDelegate(nullptr);
}

void PlantLayer::update(float dt) {
    if (isGrowing(log_->plantIndex)) {
        log_->update(dt);
    }
}

bool PlantLayer::isGrowing(int plantIndex) {
    return plantIndex == 0 || Inventory::getInstance().getSystemFlag(SystemFlag::SeasonsLogStarted);
}

Size PlantLayer::getContentSize() const {
    return root_ ? root_->getContentSize() * root_->getScale() : Size{};
}

bool PlantLayer::showFinger(Finger* finger, const std::vector<int>& params) {
    const auto attach = [&](Finger::Type type, Vec2 worldPoint) {
        finger->setFingerType(type);
        finger->setPosition(convertToNodeSpace(worldPoint));
        finger->setFingerPosition({}, false);
        finger->setScale(BaseScene::getUiScale() / getScale());
        addChild(finger, FingerZ);
    };
    switch (spotOf(params)) {
        case Harvest:
            attach(Finger::Type::Harvest, wood_->convertToWorldSpace({}));
            finger->setFingerRotation(HarvestFingerDegrees);
            return true;
        case FirstMold:
            if (const std::vector<Vec2> molds = log_->getLivingMoldsPositions(); !molds.empty()) {
                attach(Finger::Type::TapMold, molds.front());
            }
            return true;
        default: return false;
    }
}

// The pieces

void PlantLayer::refreshEquipments() {
    log_->refreshEquipments();
    refreshEnvironmentEffects();
}

void PlantLayer::createEnvironmentEffects() {
    lampGlow_ = AnimationSpriteNode::createOrEmpty("gr/anim/garden/light/light_effect_02.bin");
    woodGlow_ = AnimationSpriteNode::createOrEmpty("gr/anim/garden/light/light_effect_03.bin");
    orb_ = OrbEffect::create();
    for (Node* effect : std::initializer_list<Node*>{lampGlow_, woodGlow_, orb_}) {
        root_->addChild(effect, EffectZ);
    }
}

void PlantLayer::refreshEnvironmentEffects() {
    if (const Node* bulb = light_ ? light_->getNodeByName("light_effect_01") : nullptr) {
        lampGlow_->setPosition(originOf(*bulb));
    }
    if (wood_) {
        woodGlow_->setPosition(originOf(*wood_));
    }
    if (orb_) {
        orb_->setPosition(root_->getContentSize().center());
    }
}

void PlantLayer::replacePiece(Piece& piece, EquipmentType type, std::uint32_t id, int zOrder) {
    root_->removeChild(piece);
    piece = EquipmentNodeFactory::createNode(type, id);
    if (type != EquipmentType::Wood) {
        piece->setShader(ShaderUtils::ShaderType::Normal);
    }
    root_->addChild(piece, zOrder);
}

void PlantLayer::setupBackground(std::uint32_t id) {
    replacePiece(background_, EquipmentType::Background, id, BackgroundZ);
    if (Node* overhead = background_->getNodeByName("overhead")) {
        background_->disableUpdating("overhead", AnimationSpriteNode::DirtyFlag::PositionY);
        overheadY_ = overhead->getPositionY();
    }
    setupBox(id);
}

void PlantLayer::setupLight(std::uint32_t id) {
    replacePiece(light_, EquipmentType::Light, id, HangingZ);
    // Measured as it is built, before it sways. A taller light may leave a turned screen too little room at this width.
    lightTop_ = std::max(getReachOfPart(*light_, "arm").y, getReachOfPart(*light_, "lamp").y);
    const Vec2 lamp = getReachOfPart(*light_, "lamp");
    lampLeft_ = light_->convertToNodeSpace(light_->part("lamp")->getCascadeBoundingBox().origin()).x -
                LampSwayShare * (lamp.y - lamp.x);
    layoutEquipments();
    // Another light has its bulb elsewhere.
    refreshEnvironmentEffects();
}

void PlantLayer::setupHumidifier(std::uint32_t id) {
    replacePiece(humidifier_, EquipmentType::Humidifier, id, HangingZ);
    humidifierTop_ = getReachOfPart(*humidifier_, "humidifier").y;
    const Rect tank = humidifier_->part("humidifier")->getCascadeBoundingBox();
    humidifierRight_ = humidifier_->convertToNodeSpace({tank.right(), tank.y}).x;
    layoutEquipments();
    if (isReady()) {
        refreshEnvironmentEffects();
    }
}

void PlantLayer::setupHeater(std::uint32_t id) {
    replacePiece(heater_, EquipmentType::Heater, id, HeaterZ);
    // Measured as it is built, before it breathes.
    heaterReach_ = getReachOfPart(*heater_, "heater");
    // A taller heater may leave the garden too little room at this width.
    layoutEquipments();
    if (isReady()) {
        refreshEnvironmentEffects();
    }
}

void PlantLayer::setupBox(std::uint32_t id) {
    replacePiece(boxRear_, EquipmentType::Box, id, BoxRearZ);
    replacePiece(boxFront_, EquipmentType::Box, id, BoxFrontZ);
    hidePart(*boxRear_, "front");
    hidePart(*boxFront_, "back");
    // Falling Funglings drop before its back and behind its front. The log's stand behind both, so the box keeps the
    // higher of the two clear of them, as a chest's open lid rises above its front; it stands on the floor by the
    // front, below which the back shows no more than its shadow.
    const Vec2 back = getReachOfPart(*boxRear_, "box");
    const Vec2 front = getReachOfPart(*boxFront_, "box");
    boxReach_ = {front.x, std::max(back.y, front.y)};
    // The figures of the box, the background and the log place every piece.
    layoutEquipments();
}

void PlantLayer::setupWood(std::uint32_t id) {
    replacePiece(wood_, EquipmentType::Wood, id, WoodZ);
    layoutEquipments();
}

std::unique_ptr<IWoodNodeAdapter> PlantLayer::createWoodNode() {
    return std::make_unique<WoodNodeAdapter>(wood_);
}

std::unique_ptr<IFunglingNodeAdapter> PlantLayer::createFunglingNode() {
    return std::make_unique<FunglingNodeAdapter>(harvesting_);
}

std::unique_ptr<IBoxNodeAdapter> PlantLayer::createBoxNode() {
    return std::make_unique<BoxNodeAdapter>(boxRear_, boxFront_);
}

std::unique_ptr<IMoldNodeAdapter> PlantLayer::createMoldNode(int slot) {
    Node* place = wood_->part(WoodNodeAdapter::getMoldPartName(slot));
    Node* container = engine::create<Node>();
    place->removeAllChildren();
    place->addChild(container);
    return std::make_unique<MoldNodeAdapter>(container);
}

// Their places

void PlantLayer::resizeLayer(Size size, LayoutType type) {
    layoutType_ = type;
    size_ = size;
    const float scale = size.width / (type == LayoutType::Normal ? NormalWidth : ZoomWidth);
    root_->setContentSize(size / scale);
    root_->setScale(scale);
    layoutEquipments();
    setClippingRegion(Rect::of({}, size));
}

void PlantLayer::fitRoot() {
    // The bars stand in world points and keep their clearance in UI points: both in the layer's units here.
    const float layerScale = getNodeToWorldTransform().d;
    const float clearance = BarClearance * BaseScene::getUiScale() / layerScale;
    const float room = bars_ ? (bars_->top - bars_->bottom) / layerScale : size_.height;
    const float buttonsBelowBar = bars_ ? (bars_->bottom - bars_->buttons) / layerScale : 0;
    const float scale =
        size_.width / fitWidth(layoutType_, size_.width, room, clearance, getFigures(), buttonsBelowBar);
    root_->setContentSize(size_ / scale);
    root_->setScale(scale);
}

void PlantLayer::setBars(const Bars& bars) {
    if (bars_ == bars) {
        return;
    }
    bars_ = bars;
    if (isReady()) {
        layoutEquipments();
        refreshEnvironmentEffects();
    }
}

bool PlantLayer::isReady() const {
    return background_ && boxRear_ && wood_;
}

// Until the background, the box and the log are there, nothing can be placed.
void PlantLayer::layoutEquipments() {
    if (!isReady()) {
        return;
    }
    fitRoot();
    placeBackground();
    placeWood();
    if (light_) {
        placeLight();
    }
    if (humidifier_) {
        placeHumidifier();
    }
    if (heater_) {
        placeHeater();
    }
    placeBox();
}

void PlantLayer::placeBackground() {
    // Its middle stays in the middle, however much of its sides shows.
    background_->setPosition((root_->getContentSize().width - ZoomWidth) / 2, getPlacement().backgroundY);
    placeOverhead();
}

void PlantLayer::placeOverhead() {
    Node* overhead = background_->getNodeByName("overhead");
    const Node* marker = background_->getNodeByName("null_overhead_top");
    if (!overhead || !marker) {
        return;
    }
    overhead->setPositionY(overheadY_);
    const float top = originOf(*marker).y;
    const float room = root_->getContentSize().height - OverheadClearance - top;
    overhead->setPositionY(overheadY_ + std::min(room, 0.f));
}

void PlantLayer::placeWood() {
    wood_->setPosition(root_->getContentSize().width / 2, getWoodY());
}

void PlantLayer::placeLight() {
    light_->setPosition(getLightX(), getLightY(getWoodY()));
}

void PlantLayer::placeHumidifier() {
    humidifier_->setPosition(getHumidifierX(), getHumidifierY(getWoodY()));
}

void PlantLayer::placeHeater() {
    heater_->setPosition(originOf(*background_->part("null_heater")) + Vec2{0, getPlacement().heaterLift});
}

void PlantLayer::placeBox() {
    const Vec2 place = originOf(*background_->part("null_box")) + Vec2{0, getPlacement().boxLift};
    boxRear_->setPosition(place);
    boxFront_->setPosition(place);
    harvesting_->setClippingRegion(Rect::of({0, originOf(*boxRear_->part("vanish")).y}, root_->getContentSize()));
}

Vec2 PlantLayer::originOf(const Node& node) const {
    return root_->convertToNodeSpace(node.convertToWorldSpace(node.getAnchorPointInPoints()));
}

PlantLayer::Figures PlantLayer::measure(AnimationSpriteNode& background, AnimationSpriteNode& wood) {
    // Each marker's height in its layout, through the parts that hold it.
    const auto y = [](AnimationSpriteNode& layout, const char* name) {
        Vec2 point;
        for (const Node* node = layout.part(name); node && node != &layout; node = node->getParent()) {
            point = node->getNodeToParentTransform().apply(point);
        }
        return point.y;
    };
    return {
        .boxY = y(background, "null_box"),
        .floorBottom = y(background, "null_floor_bottom"),
        .propUnderWood = y(background, "null_wood_over_prop"),
        .canopyHeight = y(wood, "null_canopy"),
        .logDepth = -y(wood, "null_shadow_bottom"),
        .rowDepth = -y(wood, "null_row_bottom"),
        .heaterY = y(background, "null_heater"),
        .wheelDepth = -y(wood, "null_wheel_bottom"),
    };
}

float PlantLayer::getGrownReach(AnimationSpriteNode& wood) {
    return wood.part("null_grown_top")->getPositionY();
}

float PlantLayer::getGrownReach() const {
    return getGrownReach(*wood_);
}

PlantLayer::Placement PlantLayer::place(Size root, LayoutType type, const Room& room, const Figures& figures) {
    const float height = root.height;
    const float tallness = std::clamp((height - ShortHeight) / (TallHeight - ShortHeight), 0.f, 1.f);
    const float missingHeight = std::max(TallHeight - height, 0.f);
    const Placement roomy{height / 2 + TallWoodLift * tallness, -missingHeight / BackgroundSlideDivisor};
    const auto& [boxY, floorBottom, propUnderWood, canopyHeight, logDepth, rowDepth, heaterY, wheelDepth, boxHeight,
                 boxDepth, heaterHeight, heaterDepth, hangingHeight] = figures;

    // Where that puts the floor under the bottom bar, the floor rises, never so far as to bare the layer's bottom. The
    // log then shows its bottom row over the box and the heater and stands clear of the prop, but never so high that
    // its top row goes under the top bar. Where there is no room for all of it, the box leaves its place on the floor:
    // in landscape it stays above the buttons while the floor sinks back; in portrait it drops towards the bar.
    const bool isPortrait = type == LayoutType::Normal;
    const float bottomBar = room.bottom + room.clearance;
    const float topBar = height - room.top + room.clearance;
    const float buttons = isPortrait ? bottomBar : room.buttons + room.clearance;
    const float lowestBox = buttons + boxDepth;
    const float floorBar = isPortrait ? bottomBar - floorBottom : lowestBox - boxY;
    const float risenFloor = std::min(std::max(roomy.backgroundY, floorBar), 0.f);

    // The glow of the bottom row's key kinds, below their feet, shows over the box and the heater too.
    const float rowReach = std::max(rowDepth, wheelDepth);
    const float raisedBox = std::max(risenFloor + boxY, lowestBox);
    // Turned, the bottom row's bounce reaches all the way down to it, which keeps clear of it as the heater does.
    const float woodOverBox = raisedBox + boxHeight + (isPortrait ? 0 : room.clearance) + rowReach;
    const float woodOverProp = risenFloor + propUnderWood;
    // The heater rises with the box, or above the buttons where it reaches lower, and stands before the bottom row's
    // right end, whose feet show over it.
    const float lowestHeater = buttons + heaterDepth;
    const float raisedHeater =
        std::max(risenFloor + heaterY + std::max(raisedBox - (risenFloor + boxY), 0.f), lowestHeater);
    const float woodOverHeater = heaterHeight > 0 ? raisedHeater + heaterHeight + room.clearance + rowReach : 0;
    // Turned, the light and the humidifier hang beside the top row under the top bar's buttons, and keep below them.
    const float highestWood = height - topBar - (isPortrait ? canopyHeight : std::max(canopyHeight, hangingHeight));
    const float woodY =
        std::min(std::max({roomy.woodY, woodOverBox, woodOverHeater, woodOverProp, bottomBar + logDepth}), highestWood);

    const float bandFloor = room.band + room.clearance - floorBottom;
    const float backgroundY =
        isPortrait ? risenFloor : std::max(std::min(risenFloor, woodY - propUnderWood), std::min(bandFloor, 0.f));
    // Upright, where even the whole background's width leaves too little room over the bar, the box goes on down below
    // the bar's reach, at most onto the buttons' top edge.
    const float lowestBoxUnderBar =
        isPortrait ? std::min(lowestBox, room.buttons + room.clearance + boxDepth) : lowestBox;
    const float settledBox = raisedBox - std::clamp(woodOverBox - woodY, 0.f, raisedBox - lowestBoxUnderBar);
    const float boxLift = settledBox - (backgroundY + boxY);
    // Where the log stands lower than the bottom row needs, the heater drops like the box, at most to the bottom
    // bar. Upright, where even the whole background's width leaves too little room over the bar, it goes down below the
    // bar's reach, which the food's glow takes, onto the buttons themselves. A heater that leaves the row clear stays
    // on the floor.
    const float onFloor = backgroundY + heaterY;
    const float heater = std::max(onFloor + std::max(boxLift, 0.f), lowestHeater);
    const float neededDrop = std::max(heater + heaterHeight + room.clearance + rowReach - woodY, 0.f);
    const float heaterDrop = neededDrop <= heater - lowestHeater + FitRounding
                                 ? std::clamp(neededDrop, 0.f, heater - lowestHeater)
                                 : std::max(heater - (room.buttons + room.clearance + heaterDepth), 0.f);
    return {woodY, backgroundY, boxLift, heater - (heaterHeight > 0 ? heaterDrop : 0) - onFloor};
}

float PlantLayer::fitWidth(LayoutType type, float layerWidth, float room, float clearance, const Figures& figures,
                           float buttonsBelowBar) {
    const auto& [boxY, floorBottom, propUnderWood, canopyHeight, logDepth, rowDepth, heaterY, wheelDepth, boxHeight,
                 boxDepth, heaterHeight, heaterDepth, hangingHeight] = figures;
    const auto widthFor = [&](float stack, float height, float clearances) {
        return layerWidth * stack / std::max(height - clearances * clearance, 1.f);
    };
    if (type != LayoutType::Normal) {
        // Turned, the box and the heater stand on the buttons, below the bar's reach, with the bottom row's faces and
        // feet over them, and the log's shadow over the bar; above the log's middle its top row and the hanging pieces
        // beside it keep below the top bar. A long phone's half is as high as a wider screen's, so it shows the same
        // garden at much the same size, with more of its sides.
        const float above = std::max(canopyHeight, hangingHeight);
        const float rowReach = std::max(rowDepth, wheelDepth);
        const float overBox = boxDepth + boxHeight + rowReach;
        const float overHeater = heaterHeight > 0 ? heaterDepth + heaterHeight + rowReach : 0;
        const float onButtons = widthFor(std::max(overBox, overHeater) + above, room + buttonsBelowBar, 3);
        const float onBar = widthFor(logDepth + above, room, 2);
        return std::clamp(std::max(onButtons, onBar), ZoomWidth, WidestZoomWidth);
    }
    // From the bottom bar up to the log's middle: the box dropped to the bar with the faces and the key kinds' glow
    // over its rim, or the heater on the bar with them over it. The flower pot takes what room is left, as the floor
    // cannot rise further where the root is smaller.
    const float rowReach = std::max(rowDepth, wheelDepth);
    const float overHeater = heaterHeight > 0 ? heaterDepth + heaterHeight + rowReach : 0;
    const float belowWood = std::max({boxDepth + boxHeight + rowReach, overHeater, logDepth});
    // The pieces keep clear of both bars, and the heater of the bottom row, which it would touch at its breath's
    // fullest.
    const float clearances = overHeater > 0 ? 3 : 2;
    return std::clamp(widthFor(belowWood + canopyHeight, room, clearances), NormalWidth, ZoomWidth);
}

PlantLayer::Room PlantLayer::getRoom() const {
    const float unitsPerPoint = BaseScene::getUiScale() / root_->getScale();
    const Room none{root_->getContentSize().height, 0, 0, 0, BarClearance * unitsPerPoint};
    if (!bars_) {
        return none;
    }
    // As the root's scale stands to the UI scale, so that a bar at whole UI points gives the same units.
    const Affine toWorld = root_->getNodeToWorldTransform();
    const auto y = [&](float worldY) { return (worldY - toWorld.ty) * (1 / toWorld.d); };
    return {y(bars_->top), y(bars_->bottom), y(bars_->buttons), y(bars_->band), none.clearance};
}

PlantLayer::Figures PlantLayer::getFigures() const {
    Figures figures = measure(*background_, *wood_);
    figures.boxHeight = boxReach_.y;
    figures.boxDepth = -boxReach_.x;
    if (heater_) {
        figures.heaterHeight = heaterReach_.y;
        figures.heaterDepth = -heaterReach_.x;
    }
    if (light_) {
        figures.hangingHeight = getLightY(0) + lightTop_;
    }
    if (humidifier_) {
        figures.hangingHeight = std::max(figures.hangingHeight, getHumidifierY(0) + humidifierTop_);
    }
    return figures;
}

PlantLayer::Placement PlantLayer::getPlacement() const {
    return place(root_->getContentSize(), layoutType_, getRoom(), getFigures());
}

float PlantLayer::getWoodY() const {
    return getPlacement().woodY;
}

// The root has the layer's shape at every width.
float PlantLayer::getWideDrop() const {
    return size_.width < WideAspect * size_.height ? 0 : WideDrop;
}

float PlantLayer::getLightY(float woodY) const {
    return woodY - getWideDrop() + LightClearance - getBottomOfPart(*light_, "light");
}

float PlantLayer::getHumidifierY(float woodY) const {
    return woodY - getWideDrop() + HumidifierClearance - humidifier_->getRelativeRect().y;
}

// Turned, they keep to the half's edges, from beyond which their arms and shelves reach in.
float PlantLayer::getSideInset() const {
    return layoutType_ == LayoutType::Normal ? (root_->getContentSize().width - NormalWidth) / 2 : SideMargin;
}

// A camera or a rounded corner at a turned screen's side takes the room of the half beside it, and the lamp and the
// humidifier move in from under it.
float PlantLayer::getLightX() const {
    if (layoutType_ == LayoutType::Normal || !bars_) {
        return getSideInset();
    }
    const float left = root_->convertToNodeSpace({bars_->left, 0}).x + getRoom().clearance;
    return std::max(getSideInset(), left - lampLeft_);
}

float PlantLayer::getHumidifierX() const {
    const float edge = root_->getContentSize().width - getSideInset();
    if (layoutType_ == LayoutType::Normal || !bars_) {
        return edge;
    }
    const float right = root_->convertToNodeSpace({bars_->right, 0}).x - getRoom().clearance;
    return std::min(edge, right - humidifierRight_);
}
