#pragma once
#include <cstdint>

namespace Engine::ComponentKind {

// Bits naming the component types that are looked for every frame (the
// interface's layout walk, rectangles found up the hierarchy, what the
// renderer draws). A class with
// a bit declares `static constexpr ComponentKind::Of<Itself> kKind{bit}` and
// sets the bit in its constructor, so its subclasses carry it too;
// ComponentCast tests the bit instead of running a dynamic_cast (for the
// class itself, not for subclasses, which inherit a kKind of another class).
template <typename T>
struct Of {
    std::uint32_t bit;
};

inline constexpr std::uint32_t RectTransform = 1u << 0;
inline constexpr std::uint32_t Canvas = 1u << 1;
inline constexpr std::uint32_t Graphic = 1u << 2;
inline constexpr std::uint32_t CanvasGroup = 1u << 3;
inline constexpr std::uint32_t Mask = 1u << 4;
inline constexpr std::uint32_t LayoutGroup = 1u << 5;
inline constexpr std::uint32_t RenderComponent = 1u << 6;
inline constexpr std::uint32_t Camera = 1u << 7;

}  // namespace Engine::ComponentKind
