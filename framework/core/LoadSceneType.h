#pragma once
#include <cstdint>

// What a scene load brings next to the manager scene.
enum class LoadSceneType : std::int32_t {
    MainMenuScene = 0,
    LevelScene = 1,
};
