#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {

// Listeners of one interface event (a click, a new value), called in the
// order they were added. Listeners may add or remove listeners, or invoke
// the event again, while it runs: a listener added during a call waits for
// the next one, and one removed during a call is skipped if it has not run.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a key for RemoveListener.
    int AddListener(Listener listener) {
        entries_.push_back({++lastKey_, std::make_shared<Listener>(std::move(listener))});
        return lastKey_;
    }
    void RemoveListener(int key) {
        for (Entry& e : entries_)
            if (e.key == key) e.listener.reset();
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_) e.listener.reset();
        Compact();
    }
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.listener != nullptr; }));
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Held by a copy: the entry may go while its listener runs.
            const std::shared_ptr<Listener> listener = entries_[i].listener;
            if (listener) (*listener)(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int key;
        std::shared_ptr<Listener> listener;  // null once removed
    };

    void Compact() {
        if (depth_ > 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.listener; }),
                       entries_.end());
    }

    std::vector<Entry> entries_;
    int lastKey_ = 0;
    int depth_ = 0;
};

}  // namespace Engine::UI
