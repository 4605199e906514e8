#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The standard easing family. Every ease maps 0 to exactly 0 and 1 to
// exactly 1; Back and Elastic leave 0..1 on the way, Bounce never does.
enum class Ease : std::int32_t {
    Linear = 0,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// A tween that is given no ease uses OutQuad: it starts at full speed and
// settles gently, which suits fades and fills that no one tuned by hand.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far Back pulls past its ends unless a tween says otherwise (about 10 %).
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in 0..1 (t is clamped). overshoot is used by the Back
// eases only.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// The ease's name as written in code and data ("OutBack"), and back.
std::string_view EaseName(Ease ease);
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
