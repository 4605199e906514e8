/*
 * Maps event kinds to their names and back through one table, in which a kind's numeric value is
 * its position.
 */
#include "devtools/EventTypeNames.h"

#include <array>

namespace {

using Zu::Managers::Events::EventTypes;

// The order must follow the enumeration exactly: a kind inserted there needs its name at the same
// place here, or the names after it shift. "CheckMatch", for example, stands at index 19.
constexpr std::array<std::string_view, Zu::Managers::Events::kEventTypeCount> kNames{{
    "LevelStart",
    "LevelFail",
    "LevelSuccess",
    "LevelFinish",
    "LevelRestart",
    "LoadSceneStart",
    "LoadSceneFinish",
    "ProgressChange",
    "VibrationChange",
    "CurrencyEarned",
    "CurrencySpent",
    "BoughtItem",
    "LevelLoaded",
    "OnStationary",
    "OnHoldStart",
    "OnHoldFinish",
    "OnPause",
    "OnResume",
    "OnRestartClick",
    "CheckMatch",
    "CheckAndFillBoard",
    "GamePanelsOpen",
    "SetMoveInfo",
    "SetTaskInfo",
    "ExplosionNode",
    "PlayerMove",
    "ExplosionNodeStart",
    "SpecialCandyExplosion",
    "MatchDetected",
    "StartCountDownToCheckMatch",
    "RocketBullet",
    "PlayButtonClick",
    "UpdateTask",
    "GameFirstGoalPanelOpen",
    "GameFirstGoalPanelClose",
    "WinGameAndRewardedStart",
    "WinGameAndRewardedEnd",
    "WinGameInfoPanelOpen",
    "MatchCheckEndManuel",
    "SetNextLoadSceneMainMenu",
    "CheckRotateButtons",
    "FormedSpecialCandy",
    "InfoTextOpen",
    "SpecialCandySkillActived",
    "SpecialCandySkillUsed",
}};

}  // namespace

// The bounds check also covers negative values, which become very large once cast to an unsigned
// index.
std::string_view EventTypeNames::Name(EventTypes type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// Matches the whole name, case included; an unknown name gives nullopt.
std::optional<EventTypes> EventTypeNames::Parse(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<EventTypes>(i);
    return std::nullopt;
}
