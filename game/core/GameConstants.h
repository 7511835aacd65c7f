#pragma once
// GameConstants: the names of the game's stored settings (integers unless said otherwise).

namespace Game::GameConstants {

inline constexpr int TempPlayerID = 0;
inline constexpr int LevelNo = 0;
// Highest level reached (unlocks level cards); 1 on the first run.
inline constexpr const char* VisibleLevel = "VisibleLevel";
// The level to play next, 1 to 25.
inline constexpr const char* Level = "Level";
inline constexpr const char* LevelStars = "Star";
// 0 = sound effects on, 1 = off.
inline constexpr const char* soundStatus = "soundStatus";
// 0 = music on, 1 = off. The key's spelling is what stored data uses.
inline constexpr const char* musicStatus = "musciStatus";
// 0 = vibration on, 1 = off.
inline constexpr const char* vibrationStatus = "vibrationStatus";
// 1 when the last reload of the play scene came from Retry.
inline constexpr const char* IsRetry = "IsRetry";
// 1 from a level's completion until the next start of the play scene.
inline constexpr const char* islevelComplete = "islevelComplete";
inline constexpr const char* isDailyRewardClaimedForDay = "isDailyRewardClaimedForDay";
inline constexpr const char* IsDailyRewardClaimed = "IsDailyRewardClaimed";
inline constexpr const char* isTimerStartForDailyReward = "isTimerStartForDailyReward";
inline constexpr const char* isDailyRewardAvailableForDay = "isDailyRewardAvailableForDay";
inline constexpr const char* isTimerRunningForDailyReward = "isTimerRunningForDailyReward";
inline constexpr const char* dailyRewardInMiliSecondsToStore = "dailyRewardInMiliSecondsToStore";
// Keys used outside the table above.
inline constexpr const char* IsRating = "IsRating";
inline constexpr const char* LightCount = "LightCount";

// The number of levels; the level counter wraps from the last back to 1.
inline constexpr int LevelCount = 25;

}  // namespace Game::GameConstants
