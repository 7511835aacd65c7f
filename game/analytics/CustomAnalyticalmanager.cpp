#include "game/analytics/CustomAnalyticalmanager.h"

#include "engine/core/SceneObject.h"
#include "game/analytics/AnalyticsJournal.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/ServiceLocator.h"
#include "game/services/ILevelProgressionService.h"
#include "monetization/Services/Analytics.h"

namespace Game {

void CustomAnalyticalmanager::Send(const std::string& eventName, std::vector<std::string> path) {
    AnalyticsEvent e;
    e.name = eventName;
    // A one-item list is a bare parameter; a longer one nests each item in the one before.
    if (!path.empty()) e.parameters.emplace_back(path.front(), path.size() > 1 ? path.back() : "");
    e.path = path;
    AnalyticsJournal::Add(std::move(e));
    // The short events go through the layer's older list call, which nests the texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Monetization::Runtime::MonetizationServices::Analytics::SendAppMetricaEvent(eventName, path);
#pragma GCC diagnostic pop
}

void CustomAnalyticalmanager::GameStateDictionary(const std::string& State) {
    Send("GameData", {State});
}

void CustomAnalyticalmanager::GameStateDictionary(int Level, const std::string& State) {
    Send("GameData", {"Level_" + std::to_string(Level), State});
}

void CustomAnalyticalmanager::TaskDictionary(const std::string& EventName) {
    const int level = ServiceLocator::Services().GameEconomy().Level();
    LevelManager& lm = *GameManager::Instance()->levelManager;
    Send("GameData", {"Level_" + std::to_string(level), lm.CurrentStepName(), EventName});
}

void CustomAnalyticalmanager::ExtraEventsDictionary(const std::string& eventName) {
    Send("Extras", {"Ratings", eventName});
}

}  // namespace Game
