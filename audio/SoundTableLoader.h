#pragma once
#include <filesystem>

#include "audio/ScriptableAudio.h"

namespace Zu::Data {
class ContentNode;
}

namespace Zu::Managers::Audio {

// Reads the sound table, assets/data/sound_table.json:
//
//   { "audioData": [ { "audioName": "Put", "clip": "sounds/Put.wav",
//                      "volume": 0.9, "minPitch": 1, "maxPitch": 1,
//                      "pitchIncrementValue": 0, "picthIncreaseMode": false,
//                      "isMusic": false }, ... ] }
//
// One entry per AudioID, in identifier order, every field given (the names
// are AudioData's). volume is 0 to 1; pitches are kLowestPitch to
// kHighestPitch with maxPitch not below minPitch; pitchIncrementValue is 0
// to 1; clip is a WAV (.wav) or Ogg Vorbis (.ogg) file relative to the
// assets folder, which it may not leave. Anything else throws Zu::Data::ContentError naming the file, the
// JSON pointer and what was expected.
class SoundTableLoader {
public:
    static constexpr const char* kTablePath = "data/sound_table.json";
    static constexpr float kLowestPitch = 0.1f;
    static constexpr float kHighestPitch = 4.0f;

    // The table and its clips from the assets folder (Zu::Data::AssetsFolder).
    static ScriptableAudio Load();
    // The same for a table already parsed; clips are read from assetsRoot.
    static ScriptableAudio Read(const Zu::Data::ContentNode& table, const std::filesystem::path& assetsRoot);
};

}  // namespace Zu::Managers::Audio
