/*
 * Loads the message tables once per process and copies them into each world given.
 */
#include "tests/support/GameTexts.h"

#include "authoring/MessageTableLoader.h"
#include "engine/core/World.h"

namespace TwirlTests {

void UseGameTexts(Engine::World& world) {
    static const Engine::UI::Messages tables = MessageTableLoader::Load();
    world.messages() = tables;
}

}  // namespace TwirlTests
