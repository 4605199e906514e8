/*
 * Numbers the event kinds from 0 to 44 without gaps, so that a value converted to std::size_t is
 * directly the index of its handler list in the bus.
 */
#pragma once
#include <cstddef>
#include <cstdint>

namespace Zu::Managers::Events {

// Every kind of event on the bus. Kinds without a raiser or a handler still
// keep their place, so the values never move.
enum class EventTypes : std::int32_t {
    LevelStart = 0,
    LevelFail = 1,
    LevelSuccess = 2,
    LevelFinish = 3,
    LevelRestart = 4,
    LoadSceneStart = 5,
    LoadSceneFinish = 6,
    ProgressChange = 7,
    VibrationChange = 8,
    CurrencyEarned = 9,
    CurrencySpent = 10,
    BoughtItem = 11,
    LevelLoaded = 12,
    // EventRunner::Stationary does not reach handlers registered under this kind; they need
    // RegisterOnStationary.
    OnStationary = 13,
    OnHoldStart = 14,
    OnHoldFinish = 15,
    OnPause = 16,
    OnResume = 17,
    OnRestartClick = 18,
    CheckMatch = 19,
    CheckAndFillBoard = 20,
    GamePanelsOpen = 21,
    SetMoveInfo = 22,
    SetTaskInfo = 23,
    ExplosionNode = 24,
    PlayerMove = 25,
    ExplosionNodeStart = 26,
    SpecialCandyExplosion = 27,
    MatchDetected = 28,
    StartCountDownToCheckMatch = 29,
    RocketBullet = 30,
    PlayButtonClick = 31,
    UpdateTask = 32,
    GameFirstGoalPanelOpen = 33,
    GameFirstGoalPanelClose = 34,
    WinGameAndRewardedStart = 35,
    WinGameAndRewardedEnd = 36,
    WinGameInfoPanelOpen = 37,
    MatchCheckEndManuel = 38,
    SetNextLoadSceneMainMenu = 39,
    CheckRotateButtons = 40,
    FormedSpecialCandy = 41,
    InfoTextOpen = 42,
    SpecialCandySkillActived = 43,
    SpecialCandySkillUsed = 44,
};

// One more than the highest value, 44. It sizes the bus's array, which is indexed without a range
// check, so adding a kind means raising this too.
inline constexpr std::size_t kEventTypeCount = 45;

}  // namespace Zu::Managers::Events
