#pragma once

namespace Engine {
class GameObject;
}

// One tab of a TabGroup: its page, its button (an object carrying a UI
// button) and the highlight shown while it is selected.
struct tabButtonList {
    Engine::GameObject* TabPanel = nullptr;
    Engine::GameObject* Button = nullptr;
    Engine::GameObject* ActiveButton = nullptr;
};
