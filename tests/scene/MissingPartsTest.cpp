/*
 * Asks panels to point the finger at parts that they do not have, and drives a page that was never
 * loaded through activate, willMove and close. The cases run in turn on the same nodes and one
 * shared finger, and after each the finger must still have no parent.
 */
#include <functional>

#include <gmock/gmock.h>

#include "foundation/data/GameDataManager.h"
#include "library/encyclopedia/LibraryDetailListViewItem.h"
#include "scene/hud/FoodPanel.h"
#include "scene/hud/MainMenu.h"
#include "scene/hud/MiniMenuPanel.h"
#include "support/HeadlessPlant.h"
#include "support/Stage.h"
#include "support/TestGame.h"
#include "ui/dialogs/Finger.h"

using namespace engine;

namespace {

// The panels have no layouts in the miniature game, and the page is never loaded.
TEST(MissingParts, WhatIsNotThereIsPassedOverAndTheFingerIsNotTaken) {
    const TestGame game;
    const Stage stage;
    // No node adopts the finger in this test, so this reference is what keeps it alive from case
    // to case.
    const RefPtr<Finger> finger = Finger::create();
    // Declared before the food panel, which is created from its logic, so it is destroyed after
    // the panel.
    HeadlessPlant log;
    RefPtr<MainMenu> menu = MainMenu::create();
    RefPtr<MiniMenuPanel> miniMenu = MiniMenuPanel::create();
    RefPtr<FoodPanel> foodPanel = FoodPanel::create(log.logic);
    const auto* entry = GameDataManager::getInstance().getLibrary(0).Get(0);
    RefPtr<LibraryDetailListViewItem> page = LibraryDetailListViewItem::create(0, entry);

    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the folded menu", [&] { EXPECT_FALSE(menu->showFinger(finger, {0})); }},
        {"a button of the mini menu", [&] { EXPECT_FALSE(miniMenu->showFinger(finger, {4})); }},
        {"the food button", [&] { EXPECT_FALSE(foodPanel->showFinger(finger, {0})); }},
        {"the item button", [&] { EXPECT_FALSE(foodPanel->showFinger(finger, {6})); }},
        // It must not crash on the detail it lacks, and only a page that stays unloaded tries that.
        {"a page before it is loaded",
         [&] {
             page->activate();
             page->willMove();
             page->close();
             // The three calls must not build the page's content on their own either.
             EXPECT_EQ(page->getChildrenCount(), 0);
         }},
    };
    for (const auto& [what, act] : cases) {
        SCOPED_TRACE(what);
        act();
        // Checked after every case because the finger is shared: one that was left attached would
        // spoil the cases after it.
        EXPECT_EQ(finger->getParent(), nullptr);
    }
}

}  // namespace
