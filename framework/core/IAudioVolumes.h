#pragma once
#include "framework/core/IInitializable.h"

namespace Zu::Managers {

// What the framework itself asks of the audio manager, which lives with the
// game's audio: fades of the effects and music volumes, in decibels.
class IAudioVolumes : public IInitializable {
public:
    virtual void SetSoundVolume(float volume, float duration) = 0;
    virtual void SetMusicVolume(float volume, float duration) = 0;
};

}  // namespace Zu::Managers
