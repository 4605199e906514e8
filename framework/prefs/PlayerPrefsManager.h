#pragma once
#include <string>
#include <vector>

#include "framework/prefs/PrefFloatData.h"
#include "framework/prefs/PrefFloatID.h"
#include "framework/prefs/PrefIntData.h"
#include "framework/prefs/PrefIntID.h"
#include "framework/prefs/PrefStringData.h"
#include "framework/prefs/PrefStringID.h"

namespace Zu::Managers {

// A general table of named preferences with defaults, addressed by small
// enumerations whose value names are the entries' names.
class PlayerPrefsManager {
public:
    ~PlayerPrefsManager();

    // Becomes Instance unless one is registered; loads every entry from the
    // store (or its default) and writes it back, so each key then exists.
    void Initialize();

    // The first entry named after the id; an id without an entry is ignored
    // and reads as the type's zero.
    void SetString(PrefStringID prefID, std::string val);
    void SetFloat(PrefFloatID prefID, float val);
    void SetInt(PrefIntID prefID, int val);
    std::string GetString(PrefStringID prefID) const;
    float GetFloat(PrefFloatID prefID) const;
    int GetInt(PrefIntID prefID) const;

    // The table registered by the last Initialize, while it exists.
    static inline thread_local PlayerPrefsManager* Instance = nullptr;

    std::vector<PrefStringData> StringPrefs;  // authored
    std::vector<PrefFloatData> FloatPrefs;    // authored
    std::vector<PrefIntData> IntPrefs;        // authored
};

}  // namespace Zu::Managers
