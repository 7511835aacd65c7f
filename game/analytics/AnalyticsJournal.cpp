/*
 * Formats each event as one log line and stores the event itself, dropping the oldest once the
 * journal is full.
 */
#include "game/analytics/AnalyticsJournal.h"

#include "engine/log/Log.h"

namespace Game {

void AnalyticsJournal::Add(AnalyticsEvent event) {
    std::string text;
    // A short event has both parameters and a path, so both show: {"Level_3", "Start"} logs as
    // "Level_3=Start > Level_3 > Start".
    for (const auto& [k, v] : event.parameters)
        text += (text.empty() ? "" : ", ") + k + (v.empty() ? "" : "=" + v);
    for (const std::string& p : event.path)
        text += (text.empty() ? "" : " > ") + p;
    Engine::Log::Info("[analytics] {} {}", event.name, text);
    if (events_.size() >= kJournalLength) events_.erase(events_.begin());
    events_.push_back(std::move(event));
}

std::vector<std::string> AnalyticsJournal::Names() {
    std::vector<std::string> out;
    for (const AnalyticsEvent& e : events_)
        out.push_back(e.name);
    return out;
}

}  // namespace Game
