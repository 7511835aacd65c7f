/*
 * Builds the parameter lists of the level and step events from static counters and sends them
 * through TrackEvent, which hands each event to the attribution service and then to the journal.
 * LevelStartEvent and ModeStartEvents set the state that the matching finish events report, so a
 * start has to come before its finish. The other counters are public and are read here as they
 * stand.
 */
#include "game/analytics/DataLensEventsManager.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/time/Time.h"
#include "game/analytics/AnalyticsJournal.h"
#include "monetization/Bridge/OutsideSdks.h"
#include "monetization/Configurations/AdjustConfiguration.h"
#include "monetization/Configurations/ConfigurationLoader.h"
#include "monetization/Configurations/MonetizationConfigurationsPath.h"
#include "monetization/Services/Ads.h"

namespace Game {

using Params = std::vector<std::pair<std::string, std::string>>;

// Restores the same values as the initializers in the header; a counter added there needs its line
// here too.
void DataLensEventsManager::ResetCounters() {
    Level = 1;
    Mode_id = 0;
    LevelFail = 0;
    LevelSkip = 0;
    TotalSteps = 1;
    StepCompleted = 0;
    Ad_placement.clear();
    LevelModeName.clear();
    startTime = 0;
}

// Takes the list by value and appends two entries, so the event's own parameters keep their places
// in front.
Params DataLensEventsManager::WithAbTest(Params p) {
    // The facade's second interstitial timer: the running time plus the remote interstitial delay.
    const float abTest = Monetization::Runtime::MonetizationServices::Ads::ExtendInterstitialTime1();
    p.emplace_back("AB_test", fmt::format("{}", abTest));
    p.emplace_back("AB_group", "0");
    return p;
}

// Clears what belongs to one level. Mode_id, StepCompleted and LevelModeName keep their values;
// the last two are set again by ModeStartEvents.
void DataLensEventsManager::LevelStartEvent(int no) {
    Level = no;
    LevelFail = 0;
    LevelSkip = 0;
    TotalSteps = 1;
    Ad_placement.clear();
    TrackEvent(AdjustEventType::level_started, WithAbTest({{"level", std::to_string(no)}}));
}

void DataLensEventsManager::LevelCompleteEvent() {
    TrackEvent(AdjustEventType::level_finished, WithAbTest({{"level", std::to_string(Level)},
                                                            {"fail_count", std::to_string(LevelFail)},
                                                            {"skip_count", std::to_string(LevelSkip)}}));
}

void DataLensEventsManager::ModeStartEvents(const std::string& ModeName) {
    LevelModeName = ModeName;
    StepCompleted = 0;
    // Real time since startup, the same clock ModeFinishedEvents subtracts from; both ends must
    // use one clock.
    startTime = Engine::Time::RealtimeSinceStartup();
    TrackEvent(AdjustEventType::mode_started, WithAbTest({{"level", std::to_string(Level)},
                                                          {"mode_id", std::to_string(Mode_id)},
                                                          {"mode_name", ModeName}}));
}

void DataLensEventsManager::ModeFinishedEvents(ModeFinishReason Reason, LevelFinshedReason levelStatus) {
    // Whole seconds, rounded down: a step started at 100.5 and finished at 113.25 lasted 12.75 and
    // is sent as 12. The subtraction is done in double and only the difference narrowed, which
    // keeps precision in long sessions.
    const float playTime = std::floor(static_cast<float>(Engine::Time::RealtimeSinceStartup() - startTime));
    TrackEvent(AdjustEventType::mode_finished,
               WithAbTest({{"level", std::to_string(Level)},
                           {"mode_id", std::to_string(Mode_id)},
                           {"mode_name", LevelModeName},
                           {"total_steps", std::to_string(TotalSteps)},
                           {"level_status",
                            std::string(DescribeEnum(&levelStatus).Name(static_cast<int>(levelStatus)))},
                           {"reason", std::string(DescribeEnum(&Reason).Name(static_cast<int>(Reason)))},
                           {"steps_completed", std::to_string(StepCompleted)},
                           {"level_play_time", fmt::format("{}", playTime)},
                           {"playon_count", "0"}}));
}

void DataLensEventsManager::TrackEvent(AdjustEventType eventType, Params parameters) {
    const Engine::EnumInfo& types = DescribeEnum(&eventType);
    const int type = static_cast<int>(eventType);
    // Guards the index into the names below against a value cast from outside the enum. With five
    // names, 0 to 4 pass; mode_started is 2 and gives "mode_started".
    if (type < 0 || static_cast<size_t>(type) >= types.names.size())
        throw std::invalid_argument("Unknown Adjust Event Type");
    AnalyticsEvent e;
    e.name = types.names[static_cast<size_t>(type)];
    // The name goes in as the first parameter as well, because the outgoing event carries only a
    // token and parameters, and the gameplay events share one token.
    e.parameters.emplace_back("adjust_event_name", e.name);
    for (auto& p : parameters)
        e.parameters.push_back(std::move(p));

    // Straight to the attribution service, with the one token of the gameplay events.
    using namespace Monetization::Runtime;
    Bridge::AdjustEvent event;
    event.token = Configurations::ConfigurationLoader::Load<Configurations::AdjustConfiguration>(
                      Configurations::MonetizationConfigurationsPath::Adjust)
                      .GameplayEventToken;
    // Copied, not moved: the journal still needs the parameters when `e` is moved into it at the
    // end.
    event.callbackParameters = e.parameters;
    Bridge::OutsideSdks::Adjust().TrackEvent(event);
    AnalyticsJournal::Add(std::move(e));
}

}  // namespace Game
