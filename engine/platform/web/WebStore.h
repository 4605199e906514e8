#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/web/WebStorage.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/PendingChanges.h"
#include "engine/store/PlayerStore.h"

namespace Engine {

// The player store in the browser: one storage entry per key, named
// kPrefix + key and holding the value's type and text ("i:30", "f:0.5",
// "s:[3,1,2]"). Like the desktop store, every change is written the moment
// it happens, and everything is read into memory when the store opens, so
// reads never reach the browser. An entry that does not decode (edited by
// hand) is logged and skipped, and stays as it is until the game writes that
// key. DeleteAll removes only the game's entries: other pages of the same
// site keep theirs.
//
// The browser writes one entry at a time, so a group of changes is first
// written whole as one journal entry (kJournal), then applied, then the
// journal goes; a page closed in between finds the journal at the next load
// and applies it then. A refused write stays pending and is tried again with
// the next change and by Flush.
class WebStore final : public PlayerStore {
public:
    static constexpr std::string_view kPrefix = "twirl/";
    static constexpr std::string_view kJournal = "twirl~journal";

    explicit WebStore(std::unique_ptr<WebStorage> storage);

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    std::string_view ViewString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void BeginGroup() override;
    void EndGroup() override;
    bool Flush() override;

    // The journal's text for a set of changes, and back; false when the text
    // is not one (fuzzed and tested on its own).
    static std::string EncodeJournal(const PendingChanges& changes);
    static bool DecodeJournal(std::string_view text, PendingChanges* changes);
    // One entry's text ("i:30") for a value, and back.
    static std::string EncodeValue(const StoreValue& value);
    static bool DecodeValue(std::string_view text, StoreValue* value);

private:
    void Load();
    void Replay();
    void Change();
    // Writes the changes entry by entry; false at the first refusal.
    bool Apply(const PendingChanges& changes);

    std::unique_ptr<WebStorage> storage_;
    MemoryStore cache_;
    PendingChanges pending_;
    int groupDepth_ = 0;
    // A journal is in the storage: every later change goes through one, or
    // the old journal would undo it at the next load.
    bool journalLeft_ = false;
    bool failing_ = false;
};

}  // namespace Engine
