#pragma once
// DataLensEventsManager: the structured level and step events (level started and finished, step -
// "mode" - started and finished), with counters that live for the whole run of the program.

#include <string>
#include <utility>
#include <vector>

#include "game/analytics/AnalyticsTypes.h"

namespace Game {

class DataLensEventsManager {
public:
    static inline int Level = 1;
    static inline int Mode_id = 0;
    static inline int LevelFail = 0;
    static inline int LevelSkip = 0;
    static inline int TotalSteps = 1;
    static inline int StepCompleted = 0;
    static inline std::string Ad_placement;
    static inline std::string LevelModeName;
    // Real time (seconds since the application started) when the running step started.
    static inline double startTime = 0;

    static void LevelStartEvent(int no);
    static void LevelCompleteEvent();
    static void ModeStartEvents(const std::string& ModeName);
    static void ModeFinishedEvents(ModeFinishReason Reason, LevelFinshedReason levelStatus);
    static void TrackEvent(AdjustEventType eventType,
                           std::vector<std::pair<std::string, std::string>> parameters);

    // The counters as at program start.
    static void ResetCounters();

private:
    static std::vector<std::pair<std::string, std::string>> WithAbTest(
        std::vector<std::pair<std::string, std::string>> parameters);
};

}  // namespace Game
