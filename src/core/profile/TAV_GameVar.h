#pragma once

#include "engine/Chips.h"
#include "engine/Routine.h"

#include <QString>

#include <array>
#include <atomic>

struct OtherPlayerHeader;

/// State that survives a change of scene but is never stored.
class TAV_GameVar {
public:
    TAV_GameVar() = delete;

    /// The level that opens each table.
    static constexpr std::array TableLockArray{0,  3,   5,   10,  15,  20,  25,  30, 50,
                                               75, 100, 125, 150, 175, 200, 225, 250};

    /// Whether reaching exactly this level opens a table.
    static bool unlocksTable(qint64 level);
    static int tablesUnlockedAt(qint64 level);

    /// Writes one diagnostic line while IsLogActive is set.
    static void LogString(const QString& text);

    /// Logs an analytics event.
    static void LogEventToFirebase(const QString& event);

    /// Returns to the home scene after 0.1 s. Despite its name, it leaves the socket alone.
    static Routine DestroyCoreSocket();

    /// Loads a scene in the background and keeps RealtimeLoadingPercentage up to date.
    static Routine LoadRealtime(QString scene);

    // The chosen table, which a lobby writes before it loads a table scene.
    static inline int joinedRoomIndex = 0;
    static inline Chips joinedUpperLimit = 0;
    static inline Chips PlayerBalance = 0;
    static inline std::array<Chips, 4> SingleplayerChips{};
    static inline bool isBackfromsingleplayer = false;
    static inline bool isBackfromMultiplayer = false;
    static inline bool isBackfromTournment = false;
    static inline bool isBackfromPrivateroom = false;
    /// The private room that this player last created, and is therefore the admin of; empty when none.
    static inline QString createdPrivateRoom;

    // At a table.
    static inline bool isMaleVoice = false;
    static inline int colorindex = 0;
    static inline qint64 RounsinRowcount = 0;
    static inline std::array<Chips, 5> GEtMaxBet{};
    static inline int Lastwin = 0;
    static inline QString playerChoosen;
    static inline bool canShowAd = false;

    // For the home scene.
    static inline bool LoadStore = false;
    static inline int GiftRecievedNo = 0;
    static inline QString taskcompleteNo;

    // The server.
    static inline bool PlayerInfoSet = false;
    static inline QString platform = QStringLiteral("none");
    static OtherPlayerHeader PlayerData;

    /// The socket's receive worker clears this from its own thread.
    static inline std::atomic<bool> isDataReceived = false;

    // What lets a progress bar go on in the next scene.
    static inline float Splashfill = 0;
    static inline int SplashText = 0;
    static inline float LoadingFill = 0;
    static inline int LoadingText = 0;
    static inline float RealtimeLoadingPercentage = 0;

    static inline bool IsLogActive = true;
};
