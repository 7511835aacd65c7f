#pragma once
// CustomAnalyticalmanager: the short "GameData" and "Extras" events.

#include <string>
#include <vector>

namespace Game {

class CustomAnalyticalmanager {
public:
    static void GameStateDictionary(const std::string& State);
    static void GameStateDictionary(int Level, const std::string& State);
    // The task event: the level, the current step's group name, and the task's name.
    static void TaskDictionary(const std::string& EventName);
    static void ExtraEventsDictionary(const std::string& eventName);

private:
    static void Send(const std::string& eventName, std::vector<std::string> path);
};

}  // namespace Game
