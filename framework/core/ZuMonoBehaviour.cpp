/*
 * Runs the start-up pass over the scene components: it finds them, sorts them by priority, records
 * them in SceneMonos and then calls each one.
 */
#include "framework/core/ZuMonoBehaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Query.h"
#include "framework/core/ZuMonoComparetor.h"

namespace Zu::Managers::Game {

void ZuMonoBehaviour::Initialize() {
    std::vector<ZuMonoBehaviour*> found = Engine::FindObjectsOfType<ZuMonoBehaviour>(true);
    const ZuMonoComparetor comparer;
    // Compare's three-way result becomes the strict less-than that std::sort needs: priorities 5,
    // -1, 0 run as -1, 0, 5.
    std::sort(found.begin(), found.end(),
              [&](const ZuMonoBehaviour* x, const ZuMonoBehaviour* y) { return comparer.Compare(*x, *y) < 0; });
    // Filled before the first call, so a callback already sees the whole pass.
    SceneMonos.assign(found.begin(), found.end());
    for (ZuMonoBehaviour* mono : found) {
        if (LoggingOn)
            Engine::Log::Write("Initializing :... " + mono->gameObject().name() +
                               "-Priority:" + std::to_string(mono->priorityLevel));
        mono->OnSceneLoadComplete();
    }
}

void ZuMonoBehaviour::setLog(bool logOn) { LoggingOn = logOn; }

}  // namespace Zu::Managers::Game
