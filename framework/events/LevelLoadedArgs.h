/*
 * Event record that carries the scene load type, the level counts and the loading flags together,
 * stored just as they were passed in.
 */
#pragma once
#include "framework/core/LoadSceneType.h"
#include "framework/events/EventArgs.h"

namespace Zu::Managers::Events {

class LevelLoadedArgs : public EventArgs {
public:
    // The leading :: is needed because the field LoadSceneType hides the type of the same name
    // inside the class.
    LevelLoadedArgs(::LoadSceneType loadSceneType, int tutorialLevelCount, int totalLevelCount, bool shuffle,
                    bool sceneMode, bool useManagerSceneLightSettings)
        : LoadSceneType(loadSceneType),
          tutorialLevelCount(tutorialLevelCount),
          totalLevelCount(totalLevelCount),
          shuffle(shuffle),
          sceneMode(sceneMode),
          useManagerSceneLightSettings(useManagerSceneLightSettings) {}

    ::LoadSceneType LoadSceneType;
    int tutorialLevelCount;
    int totalLevelCount;
    bool shuffle;
    bool sceneMode;
    bool useManagerSceneLightSettings;
};

}  // namespace Zu::Managers::Events
