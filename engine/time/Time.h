#pragma once
#include <cstdint>

namespace Engine {

// The clocks of one World. Game time is scaled by timeScale; unscaled time
// follows the frames as they come. Inside a fixed step deltaTime answers the
// fixed step, as game code in FixedUpdate expects.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Accessors of the current World's clocks.
    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int vSyncCount();
    static void SetVSyncCount(int count);

    // The state behind the accessors, advanced by World.
    struct Clock {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        std::uint64_t frameCount = 0;
        int targetFrameRate = -1;
        int vSyncCount = 1;
        bool inFixedStep = false;
    };
};

}  // namespace Engine
