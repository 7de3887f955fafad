/*
 * Drives the game through scripts of text lines and leaves the timing of frames to the caller's
 * FrameTimer. takeTrip walks a table of visits and showTwoFullLogs plays fixed scripts; both hand
 * their lines to play, which stops at the first line that fails. Every closing script waits for
 * PlantScene, because the next visit's opening starts from there.
 */
#include "game/Trip.h"

#include <algorithm>

#include "drive/Screen.h"
#include "drive/Word.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace bench {
namespace {

struct Visit {
    const char* screen;
    std::vector<const char*> opening;
    std::vector<const char*> closing;
};

const std::vector<Visit> Trip = {
    {"shop", {"tap button_item", "until ItemDialog"}, {"back", "until PlantScene"}},
    {"encyclopedia", {"tap ui_s_button_02", "until LibraryFunglingListDialog"}, {"back", "until PlantScene"}},
    {"museum", {"tap ui_s_button_03", "until MuseumScene", "wait 1"}, {"back", "until PlantScene"}},
    {"quests", {"tap ui_s_button_04", "until RewardPanelDialog"}, {"back", "until PlantScene"}},
    {"menu",
     {"tap checkbox_menu", "until ui_button_setting_3"},
     {"back", "until PlantScene", "expect-no ui_button_setting_3"}},
    {"settings",
     {"tap checkbox_menu", "tap ui_button_setting_3", "until SettingsDialog"},
     {"tap button_cancel", "until PlantScene"}},
    {"help",
     {"tap checkbox_menu", "tap ui_button_setting_3", "tap button_help", "until-page Harvesting"},
     {"tap web_button_01", "until SettingsDialog", "tap button_cancel", "until PlantScene"}},
    {"equipment", {"tap checkbox_menu", "tap ui_button_equip", "until EquipmentList"}, {"back", "until PlantScene"}},
    {"licence card", {"tap checkbox_menu", "tap ui_button_lc_2", "until LicenseCard"}, {"back", "until PlantScene"}},
    {"index", {"tap checkbox_menu", "tap ui_button_lib", "until DaiZukan"}, {"tap button_cancel", "until PlantScene"}},
    {"logs", {"tap checkbox_menu", "tap ui_button_fgl_1", "wait 0.5"}, {"tap button_cancel", "until PlantScene"}},
};

}  // namespace

void play(drive::Phone& phone, const std::vector<const char*>& lines) {
    for (const char* line : lines) {
        try {
            // Only a drive::Failure gets the line and the screen added; other exceptions pass
            // through unchanged. The screen is read here, before anything else can alter it.
            drive::Word::run(phone, line);
        } catch (const drive::Failure& failure) {
            throw drive::Failure("{}: {}\nOn screen: {}", line, failure.what(), drive::Screen().toJson());
        }
    }
}

void rasterise() {
    // The texture is as large as the visible area. The image taken from it is dropped, since only
    // the work of drawing counts.
    RenderTexture picture(Rect::of({}, Director::getInstance().getVisibleSize()));
    Director::getInstance().drawScene(picture.getRenderer());
    picture.takeImage();
}

void dismissMessages(drive::Phone& phone) {
    constexpr int MostMessages = 50;
    constexpr const char* ClosingButtons[] = {"button_ok", "ui_button_ok", "button_cancel", "ui_button_cancel"};
    constexpr double ReadingSeconds = 1;
    // Closing one message can uncover another, so the screen is read anew in each round. The bound
    // ends the loop when a dialog will not close, and the wait for PlantScene below then decides.
    for (int message = 0; message < MostMessages; ++message) {
        phone.wait(ReadingSeconds);
        const drive::Screen screen;
        if (screen.dialogs().empty()) {
            break;
        }
        // The order of the names is the order of preference: a dialog with both button_ok and
        // button_cancel gets a tap on button_ok.
        const auto close =
            std::ranges::find_if(ClosingButtons, [&](const char* name) { return screen.findWidget(name).has_value(); });
        if (close != std::end(ClosingButtons)) {
            phone.tapWidget(*close);
        } else {
            phone.pressBack();
        }
    }
    play(phone, {"until PlantScene"});
}

Slowest takeTrip(drive::Phone& phone, FrameTimer& frames) {
    Slowest slowest;
    for (const Visit& visit : Trip) {
        // slowest() is read before the rasterising and the closing script, and this restart drops
        // their frames before the next opening, so only openings count. On a tie the earlier
        // screen stays.
        frames.restart();
        play(phone, visit.opening);
        if (frames.slowest() > slowest.milliseconds) {
            slowest = {frames.slowest(), visit.screen};
        }
        rasterise();
        play(phone, visit.closing);
    }
    return slowest;
}

void showTwoFullLogs(drive::Phone& phone) {
    play(phone, {"tap ui_m_button_08:on_1", "wait 0.8", "resize 1366x768", "until PlantScene", "fill-log 0",
                 "fill-log 1", "away 28800"});
    dismissMessages(phone);
    play(phone, {"expect-grown 0 27", "expect-grown 1 27"});
}

}  // namespace bench
