#pragma once
// AnalyticsJournal: the gameplay analytics events the game has asked to send, in order, with their
// parameters as text (the latest kJournalLength, so a long session does not grow it). The events are
// also logged. The events go to the analytics services on their own way; tests read the journal.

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
    static constexpr size_t kJournalLength = 4096;
    static void Add(AnalyticsEvent event);
    static const std::vector<AnalyticsEvent>& Events() { return events_; }
    static void Clear() { events_.clear(); }
    // The names of the recorded events, in order.
    static std::vector<std::string> Names();

private:
    static inline std::vector<AnalyticsEvent> events_;
};

}  // namespace Game
