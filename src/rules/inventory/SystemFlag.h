#pragma once

/// The inventory's numbered flags that the code knows by name. Scripts, items and the music list may use any other
/// number. The numbers are saved and appear in the game data, so they never change.
enum class SystemFlag : int {
    TitleShown = 0,
    SavingAllowed = 2,    ///< until it is set, the growing scene saves only when forced
    SeasonsLogShown = 3,  ///< the one-log layout shows the seasons log, not the origin log
    ReviewRequested = 7,
    TutorialFinished = 10,  ///< molds grow, the dryer works, local notifications are scheduled
    SeasonsLogStarted = 15,
    SecondLogAvailable = 16,  ///< also allows the landscape layout

    LogListButtonEnabled = 20,
    LibraryIndexButtonEnabled = 21,
    LicenseCardButtonEnabled = 23,
    ItemButtonEnabled = 28,
    OtasukeButtonEnabled = 30,
    LibraryButtonEnabled = 31,
    MuseumButtonEnabled = 32,
    QuestButtonEnabled = 33,

    OtasukeExplained = 38,
    SecondItemTabEnabled = 41,

    // A tutorial message waits for the named screen, which clears the flag once it has shown the message.
    FunglingListTutorialPending = 43,
    QuestDialogTutorialPending = 45,
    QuestClearedTutorialPending = 46,
    QuestCompletedTutorialPending = 47,
    MuseumTutorialPending = 48,

    MuseumVisited = 49,
    AllLibrariesCompleted = 50,
    RestoredFromBackup = 60,  ///< the growing scene skips one catch-up, then clears it
    ChangeLogButtonEnabled = 64,
    LockModeEnabled = 65,
    ReplantModeEnabled = 66,  ///< with LockModeEnabled, shows the Fungling management panel
    ReplantAcrossLogsEnabled = 67,
    RareFunglingsSuppressed = 90,
};
