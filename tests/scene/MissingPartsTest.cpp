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
    const RefPtr<Finger> finger = Finger::create();
    HeadlessPlant log;
    RefPtr<MainMenu> menu = MainMenu::create();
    RefPtr<MiniMenuPanel> miniMenu = MiniMenuPanel::create();
    RefPtr<FoodPanel> foodPanel = FoodPanel::create(log.logic);
    const auto* entry = GameDataManager::getInstance().getLibrary(0).Get(0);
    RefPtr<LibraryDetailListViewItem> page = LibraryDetailListViewItem::create(0, entry);

    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"the folded menu", [&] { return menu->showFinger(finger, {0}); }},
        {"a button of the mini menu", [&] { return miniMenu->showFinger(finger, {4}); }},
        {"the food button", [&] { return foodPanel->showFinger(finger, {0}); }},
        {"the item button", [&] { return foodPanel->showFinger(finger, {6}); }},
        {"a page before it is loaded",
         [&] {
             page->activate();
             page->willMove();
             page->close();
             return false;
         }},
    };
    for (const auto& [what, act] : cases) {
        EXPECT_FALSE(act()) << what;
    }
    EXPECT_EQ(finger->getParent(), nullptr);
}

}  // namespace
