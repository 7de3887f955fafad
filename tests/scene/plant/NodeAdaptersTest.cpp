/*
 * Runs PlantLogic on the real node adapters over tiny pictures and checks the positions, touches
 * and fades that come out. Garden is the delegate through which the logic sets up the log and the
 * box and obtains its adapters. The fixture writes the pictures, hands a Garden to the logic and
 * initializes it, after which tests act on the logic and advance it with playUntil. The layer is
 * drawn at twice its size, so a mix-up of layer and world coordinates shows as a factor of two.
 */
#include <gmock/gmock.h>

#include "animation/AnimationSpriteNode.h"
#include "rules/inventory/Inventory.h"
#include "rules/log/PlantLogic.h"
#include "scene/plant/BoxNodeAdapter.h"
#include "scene/plant/EquipmentNodeFactory.h"
#include "scene/plant/FunglingNodeAdapter.h"
#include "scene/plant/MoldNodeAdapter.h"
#include "scene/plant/WoodNodeAdapter.h"
#include "support/Stage.h"
#include "support/TestAnimations.h"
#include "support/TestGame.h"

using namespace engine;
using GameObject::StateId;

namespace {

/// The log at (0, 300) and the box at (20, 0) of a layer at twice their size.
class Garden final : public IPlantLogicDelegate {
public:
    explicit Garden(Node& scene) {
        layer->setScale(2);
        layer->addChild(harvestLayer);
        scene.addChild(layer);
    }

    void setupBackground(std::uint32_t) override {}
    void setupLight(std::uint32_t) override {}
    void setupHumidifier(std::uint32_t) override {}
    void setupHeater(std::uint32_t) override {}
    void setupBox(std::uint32_t id) override { replace(box, EquipmentNodeFactory::createBox(id), {20, 0}); }
    void setupWood(std::uint32_t id) override { replace(wood, EquipmentNodeFactory::createWood(id), {0, 300}); }
    void processEvent(PlantEvent) override {}

    // The adapters take the picture of the moment, so setupWood and setupBox have to run before
    // the logic asks for them.
    std::unique_ptr<IWoodNodeAdapter> createWoodNode() override { return std::make_unique<WoodNodeAdapter>(wood); }
    std::unique_ptr<IBoxNodeAdapter> createBoxNode() override { return std::make_unique<BoxNodeAdapter>(box, box); }
    std::unique_ptr<IFunglingNodeAdapter> createFunglingNode(int) override {
        return std::make_unique<FunglingNodeAdapter>(harvestLayer);
    }
    std::unique_ptr<IMoldNodeAdapter> createMoldNode(int slot) override {
        Node* container = create<Node>();
        // The container hangs on the log's picture, so the log must already be set up and must
        // have a part for this slot.
        wood->part(WoodNodeAdapter::getMoldPartName(slot))->addChild(container);
        return std::make_unique<MoldNodeAdapter>(container);
    }

    RefPtr<Node> layer = create<Node>();
    RefPtr<Node> harvestLayer = create<Node>();
    RefPtr<AnimationSpriteNode> wood;
    RefPtr<AnimationSpriteNode> box;

private:
    void replace(RefPtr<AnimationSpriteNode>& piece, AnimationSpriteNode* node, Vec2 position) {
        // The old picture has to leave the layer before the reference is overwritten, or both
        // would stay on it.
        layer->removeChild(piece);
        piece = node;
        piece->setPosition(position);
        layer->addChild(piece);
    }
};

class NodeAdapters : public testing::Test {
protected:
    NodeAdapters() {
        // The pictures come first, because initializing the logic sets up the log and the box from
        // these files.
        writePictures();
        Clock::pin(Clock::now());
        auto delegate = std::make_unique<Garden>(stage.scene());
        // The pointer is taken before the delegate is moved into the logic. It does not own the
        // Garden and is valid as long as the log lives.
        garden = delegate.get();
        log = PlantLogic::create(std::move(delegate));
        log->initialize(0);
    }

    void writePictures() {
        TestAnimationFile wood{{{"root"}}};
        for (int slot = 0; slot < PlantLogic::SlotCount; ++slot) {
            // One slot gets no part. The log is expected to report slots 0 to 4 and to stop there.
            if (slot != MissingSlot) {
                wood.parts.push_back({WoodNodeAdapter::getFunglingPartName(slot), "", fmt::format("x: {}", 50 * slot)});
            }
        }
        for (int slot = 0; slot < MoldManager::PlaceCount; ++slot) {
            wood.parts.push_back({WoodNodeAdapter::getMoldPartName(slot), "", fmt::format("x: {}, y: -50", 50 * slot)});
        }
        writeAnimation(game, "gr/anim/garden/wood/wood_000.bin", wood);
        writeAnimation(game, "gr/anim/garden/box_001.bin",
                       {{{"root"}, {"target", "", "x: 10, y: 40, scaleX: 200, scaleY: 60"}}, {{"normal"}, {"shake"}}});
        writeAnimation(game, "gr/anim/mold/mold_0.bin",
                       {{{"root"}, {"body", "type: Sprite, flags: 16"}}, {{"birth", 4}, {"normal"}, {"vanish", 4}}});
        writeAnimation(game, "gr/anim/replant/replant.bin", {{{"root"}}});

        TestAnimationFile creature{{{"root"}, {"part 2", "type: Sprite"}}, {}};
        for (const char* name : {"none", "fgl01a", "fgl01b", "fgl01c", "fgl01d", "fgl01e", "fgl02a_cellchange_1"}) {
            creature.animations.push_back({name, 4});
        }
        // In this animation the body rises by 25 units up to frame 3 while the creature's root
        // stays put, which tells the two apart when the flight starts.
        creature.animations.push_back(
            {"fgl02a_cellchange_2", 4, {{"part 2", floatChannel("PositionY", "0, 3", "0, 25")}}});
        writeAnimation(game, "gr/anim/fungling/fgl00.bin", creature);
    }

    template <class Condition>
    bool playUntil(Condition isDone) {
        // A condition that already holds plays no frame. Otherwise the stage and then the logic
        // advance together, for at most 300 frames, and a condition that is never met gives false
        // instead of a hang.
        for (int frame = 0; frame < 300 && !isDone(); ++frame) {
            stage.frames();
            log->update(Stage::FrameSeconds);
        }
        return isDone();
    }

    static constexpr int MissingSlot = 5;

    TestGame game;
    Stage stage;
    std::shared_ptr<PlantLogic> log;
    Garden* garden;
};

TEST_F(NodeAdapters, MeasuresComeFromThePictures) {
    const std::vector<Vec2> slots = log->getWood().getFunglingSlots();
    ASSERT_EQ(slots.size(), std::size_t{MissingSlot});
    // Slot 4 is at x 4 * 50 = 200 in the log's picture, and the log stands at (0, 300). The result
    // is in layer units, not doubled.
    EXPECT_EQ(slots[4], (Vec2{200, 300}));
    // The box stands at x 20 and its target at 10, so the middle is 30, and half the width of 200
    // to either side gives -70 to 130. In height, 40 plus and minus half of 60 gives the 70 and
    // the 10 below.
    EXPECT_EQ(log->getTargetPositionXRange(), std::pair(-70.f, 130.f));
    EXPECT_EQ(log->getTargetPositionY(), 70);
    EXPECT_EQ(log->getBottomPositionY(), 10);
}

TEST_F(NodeAdapters, ACreatureFliesFromWhereItsBodyIsAndItsNodeReturnsToTheSlot) {
    GameObject::Fungling& slot = log->getFungling(2);
    slot.deserializeFromState({.state = StateId::Adult, .funglingId = 3});
    const Node* root = dynamic_cast<FunglingNodeAdapter&>(slot.getAdapter()).getRootNode();

    // Touches are in world points. Slot 2 is at (100, 300) in the layer, so 745 / 2 is 72.5 above
    // it and misses, while 735 / 2 is 67.5 above it and hits.
    EXPECT_FALSE(log->tap(200, 745));
    EXPECT_TRUE(log->tap(200, 735));
    ASSERT_TRUE(playUntil([&] { return root->getParent() == garden->harvestLayer; }));
    // The slot's 300 plus the 25 that the body had risen: the flight begins where the creature was
    // seen, without a jump.
    EXPECT_EQ(root->getPosition(), (Vec2{100, 325}));

    log->refreshEquipments();
    EXPECT_EQ(root->getParent(), garden->harvestLayer) << "a new log picture does not pull it back";
    ASSERT_TRUE(playUntil([&] { return slot.isNone(); }));
    // Back at the slot, (100, 300) in the layer, doubled by its scale.
    EXPECT_EQ(root->convertToWorldSpace({}), (Vec2{200, 600}));
    EXPECT_EQ(Inventory::getInstance().getFp(), 30);
}

TEST_F(NodeAdapters, MoldsMoveOntoANewLogPictureAndGoOnAnimating) {
    log->spawnMoldsForce(2);
    log->refreshEquipments();
    ASSERT_TRUE(playUntil([&] { return log->getLivingMoldsPositions().size() == 2; }));
    // The second mold is at x 50 and y 300 - 50 = 250 in the layer. These positions are in world
    // points, so both are doubled, and the taps below use the same points.
    EXPECT_EQ(log->getLivingMoldsPositions()[1], (Vec2{100, 500}));

    log->tap(0, 500);
    log->tap(100, 500);
    EXPECT_TRUE(playUntil([&] { return log->areMoldsEmpty(); }));
}

TEST_F(NodeAdapters, AHitEndsAMoldsFade) {
    const RefPtr<Node> container = create<Node>();
    stage.scene().addChild(container);
    MoldNodeAdapter mold(container);
    mold.setOpacity(0.25f, false);
    mold.setOpacity(1, true);
    stage.wait(0.25f);
    // The fade runs from 0.25 * 255, about 64, to 255. After a quarter of a second it is about
    // half way, at 159.
    EXPECT_NEAR(container->getOpacity(), 159, 10);
    mold.setOpacity(0.5f, false);
    stage.wait(1);
    // 0.5 * 255, cut to a whole number. A fade that still ran would have brought it back towards
    // 255 within this second.
    EXPECT_EQ(container->getOpacity(), 127);
}

TEST_F(NodeAdapters, EquipmentIsLookedUpByTypeAndId) {
    using Type = EquipmentNodeFactory::EquipmentType;
    for (const auto& [type, file] : {std::pair(Type::Background, "bg"),
                                     {Type::Wood, "wood/wood"},
                                     {Type::Light, "light/light"},
                                     {Type::Humidifier, "humidifier/humidifier"},
                                     {Type::Heater, "heater/heater"},
                                     {Type::Box, "box"}}) {
        // An id without a file gives an empty node, not null. Id 12 is then written under the
        // type's own path, with the number padded to three digits, so a wrong path for a type
        // shows as an empty node.
        EXPECT_EQ(EquipmentNodeFactory::createNode(type, 13)->getNumberOfNodes(), 0) << file;
        writeAnimation(game, fmt::format("gr/anim/garden/{}_012.bin", file), {{{"root"}}});
        EXPECT_NE(EquipmentNodeFactory::createNode(type, 12)->getNumberOfNodes(), 0) << file;
    }
}

}  // namespace
