#pragma once

// What a player does on a visit to the garden, each by touches alone. An errand that the game does not offer yet, or
// that nothing asks for, does nothing; each ends in a quiet garden.

namespace drive {
class Phone;
}

namespace drive::living {

/// Taps away every mold that has grown.
void cureMolds(Phone& phone);
/// Swipes across the logs and reads what the harvest brings.
void harvest(Phone& phone);
/// The longest food that the panel offers.
void feed(Phone& phone);
/// Opens the panel of each cleared quest, which stamps it and hands out its reward.
void collectQuests(Phone& phone);
/// Buys each tool as soon as the purse allows, and with what is left over beyond a reserve, one of the things that
/// run for a while, a different one each visit.
void shop(Phone& phone, int visit);
/// Walks through every room of the museum while it has a kind to reveal, and waits for each reveal.
void visitMuseum(Phone& phone);
/// Watches the video for the gardener's help whenever the TV has charged.
void askForHelp(Phone& phone);
/// Backs the garden up while a quest asks for it.
void backUp(Phone& phone);
/// Moves a few grown Funglings with the shovel to bare slots, the last one onto the other log when the wheelbarrow
/// allows it, while a quest asks for it.
void replant(Phone& phone);
/// Opens the picture for finding every kind from the gardener's card, once it is earned; true once it was shown.
bool lookAtCompletePicture(Phone& phone);

}  // namespace drive::living
