/*
 * Announces a medal by recolouring one shared layout and centring the medal with its text. The
 * entrance has up to two phases: "enter1" for every medal, then "enter2" for silver, which brings
 * in the note about the museum. hasEntered() moves from one phase to the next as the dialog polls
 * it.
 */
#include "ui/banners/MedalGetNotification.h"

#include <array>

#include "animation/AnimationSpriteNode.h"
#include "foundation/text/LabelUtils.h"
#include "foundation/text/StringTableData.h"
#include "ui/widgets/AnimationSpriteNodeUtils.h"

using namespace engine;
using GameEnums::MedalType;

namespace {

constexpr const char* LayoutPath = "gr/anim/window/medalget_message.bin";
constexpr float StaySeconds = 1;
constexpr float FontSize = 30;

// The pair of layout cells that differ from medal to medal.
struct MedalCells {
    std::uint32_t medal;
    std::uint32_t panel;
};

/// By medal type.
constexpr std::array<MedalCells, 3> CellsOfMedal{{
    {0x4E82C2D7, 0xD7D71D5F},
    {0x4E82C2D6, 0xD7D71D50},
    {0x4E82C2D5, 0xD7D71D51},
}};
/// The layout is drawn with the gold medal on the copper panel.
constexpr MedalCells DrawnCells{CellsOfMedal.back().medal, CellsOfMedal.front().panel};

}  // namespace

DialogBase* MedalGetNotification::createFromStringArgs(DialogArgs args, CloseCallback onClose) {
    const auto medal = numberAt<std::size_t>(args, 0);
    const auto woodId = numberAt<std::uint32_t>(args, 1);
    const auto funglingId = numberAt<std::uint32_t>(args, 2);
    // The number becomes an index into the cell table and an enum value, so it must be 0, 1 or 2.
    if (!medal || *medal >= CellsOfMedal.size() || !woodId || !funglingId) {
        return nullptr;
    }
    return create(static_cast<MedalType>(*medal), *woodId, *funglingId, std::move(onClose));
}

bool MedalGetNotification::init(MedalType medal, std::uint32_t woodId, std::uint32_t funglingId,
                                CloseCallback onClose) {
    if (!FunglingNotification::init(LayoutPath, woodId, funglingId, std::move(onClose), StaySeconds)) {
        return false;
    }
    medal_ = medal;
    // Reads medal_, so the medal has to be stored first.
    setupContents();
    setupRegisteringMuseumBanner();
    return true;
}

void MedalGetNotification::setupContents() {
    window_->setAnimation("enter1");
    const MedalCells& cells = CellsOfMedal.at(static_cast<std::size_t>(medal_));
    // The replacement always starts from the drawn cells. For type 2 the medal cell maps to
    // itself, for type 0 the panel cell does, and type 1 changes both.
    window_->remapCell(DrawnCells.medal, cells.medal);
    window_->remapCell(DrawnCells.panel, cells.panel);

    Label* label =
        LabelUtils::addLabelToNullNode(window_, "null_text_pos", StringTableData::getString("FUNGLING_GET_MEDAL"),
                                       FontSize, Color3::White, {0.5f, 0.5f}, TextHAlignment::Left, true);
    if (!label) {
        return;
    }
    // Medal and text stand side by side, centred together.
    Node* medal = AnimationSpriteNodeUtils::getNodeOrDummyNodeByName(window_, "medal");
    // Otherwise the running animation would put the medal back at its own x.
    window_->disableUpdating("medal", AnimationSpriteNode::DirtyFlag::PositionX);
    // Each is shifted by half the other's width. With a text 200 wide and a medal 60 wide, the
    // medal goes to -100 and the text to 30; placed by their centres about one origin, they span
    // -130 to 130.
    medal->setPositionX(-label->getBoundingBox().width / 2);
    label->setPositionX(medal->getContentSize().width / 2);
}

void MedalGetNotification::setupRegisteringMuseumBanner() {
    AnimationSpriteNode* note = AnimationSpriteNodeUtils::getAnimNodeByName(window_, "museum_message");
    if (!note) {
        return;
    }
    note->setVisible(medal_ == MedalType::Silver);
    if (note->isVisible()) {
        LabelUtils::addLabelToTextBox(note, "null_textbox", StringTableData::getString("FUNGLING_REC_MUSEUM"), FontSize,
                                      Color3::White, TextHAlignment::Center, TextVAlignment::Center);
    }
}

// This layout's entrance is named "enter1", so the base's version, which plays "enter", is
// replaced but its measuring at rest is kept.
void MedalGetNotification::enter() {
    standAtRest();
    window_->setAnimation("enter1");
}

bool MedalGetNotification::hasEntered() {
    if (window_->isPlaying()) {
        return false;
    }
    // The first time the animation is found finished, the flag is set and the answer is still
    // false. Silver then plays "enter2" and is done when that ends; the other medals are done at
    // the next poll.
    if (std::exchange(secondPhaseDone_, true)) {
        return true;
    }
    if (medal_ == MedalType::Silver) {
        window_->setAnimation("enter2");
    }
    return false;
}
