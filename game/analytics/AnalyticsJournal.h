#pragma once
// AnalyticsJournal: every gameplay analytics event the game has asked to send, in order, with its
// parameters as text. The events are also logged. Tests read the journal; the channels that carry
// the events to the analytics services read it too.

#include <string>
#include <utility>
#include <vector>

namespace Game {

struct AnalyticsEvent {
    // "GameData", "Extras", or a structured event type such as "level_started".
    std::string name;
    // Parameters in order: key and value (empty value for a bare name).
    std::vector<std::pair<std::string, std::string>> parameters;
    // For the short events: the list of strings they were sent with.
    std::vector<std::string> path;
};

class AnalyticsJournal {
public:
    static void Add(AnalyticsEvent event);
    static const std::vector<AnalyticsEvent>& Events() { return events_; }
    static void Clear() { events_.clear(); }
    // The names of the recorded events, in order.
    static std::vector<std::string> Names();

private:
    static inline std::vector<AnalyticsEvent> events_;
};

}  // namespace Game
