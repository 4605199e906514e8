#pragma once

namespace Engine {

// The keys the game listens to. The backends map the keyboard's keys and a
// gamepad's buttons onto them: the d-pad and the left stick to the arrows,
// A to Enter, B to Back, Start to Start. A browser's back gesture is Back.
enum class Key { Left, Right, Up, Down, Enter, Space, Escape, Tab, Back, Start };

}  // namespace Engine
