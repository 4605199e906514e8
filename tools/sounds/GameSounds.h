#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The recipes of Twirl's sounds, all in C major: the effects and the
// looping music, named as the game's AudioID names them.
class GameSounds {
public:
    static std::shared_ptr<const Engine::AudioClip> Put();
    static std::shared_ptr<const Engine::AudioClip> Throw();
    static std::shared_ptr<const Engine::AudioClip> ButtonClick();
    static std::shared_ptr<const Engine::AudioClip> Pop();
    static std::shared_ptr<const Engine::AudioClip> Music();
    static std::shared_ptr<const Engine::AudioClip> Star();
    static std::shared_ptr<const Engine::AudioClip> Warning();

    static std::vector<std::shared_ptr<const Engine::AudioClip>> All();
};
