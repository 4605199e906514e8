#pragma once

namespace Engine {
class World;
}

namespace TwirlTests {

// Gives a world the game's own message tables (assets/text), in English, as
// GameBoot does: for tests that build parts of the interface by hand.
void UseGameTexts(Engine::World& world);

}  // namespace TwirlTests
