#pragma once

/// The commands that the head-up panels send to the growing scene.
class UiEvent {
public:
    /// The custom event; it carries an EventType.
    static constexpr const char* EventTag = "ui_event";

    enum class EventType {
        None = 0,
        OpenLogList = 1,
        ReturnToTitle = 2,
        OpenSettings = 3,
        OpenPlayerCard = 4,
        EnterLockMode = 5,
        OpenLibraryIndex = 6,
        OpenItems = 7,
        OpenQuests = 8,
        OpenMuseum = 9,
        OpenLibraryOfFirstLogShown = 10,
        OpenLibraryOfSeasonalLog = 11,
        UseAssistance = 12,
        ChangeLog = 13,
        EnterReplantMode = 14,
    };

    static void sendUiEvent(EventType type);
};
