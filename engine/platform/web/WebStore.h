#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/web/WebStorage.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PlayerStore.h"

namespace Engine {

// The player store in the browser: one storage entry per key, named
// kPrefix + key and holding the value's type and text ("i:30", "f:0.5",
// "s:[3,1,2]"). Like the desktop store, every change is written on its own
// the moment it happens, and everything is read into memory when the store
// opens, so reads never reach the browser. An entry that does not decode
// (edited by hand) is logged and skipped, and stays as it is until the game
// writes that key. DeleteAll removes only the game's entries: other pages
// of the same site keep theirs.
class WebStore final : public PlayerStore {
public:
    static constexpr std::string_view kPrefix = "twirl/";

    explicit WebStore(std::unique_ptr<WebStorage> storage);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    // A refused write is logged; the value still holds for this session.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

private:
    void Load();
    // Decodes one entry's text into the cache; false when it is not ours.
    bool Decode(std::string_view key, std::string_view text);
    void Save(std::string_view key, const std::string& text);
    // Removes one entry, named in full.
    void Forget(std::string_view entry);

    std::unique_ptr<WebStorage> storage_;
    MemoryStore cache_;
};

}  // namespace Engine
