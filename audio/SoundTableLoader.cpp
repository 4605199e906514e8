/*
 * Turns the parsed JSON table into a ScriptableAudio, checking values as it reads them. Load finds
 * the file and the assets folder and passes both to Read, which checks the entry count and builds
 * the entries in order through EntryOf. A bad value ends the whole load through ContentNode's
 * Fail, so no partly filled table is returned.
 */
#include "audio/SoundTableLoader.h"

#include <fmt/format.h>

#include "engine/audio/AudioLoadError.h"
#include "engine/audio/AudioFile.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentFile.h"
#include "framework/content/ContentNode.h"

namespace Zu::Managers::Audio {

using Zu::Data::ContentNode;

namespace {

float FloatIn(const ContentNode& entry, const char* name, float min, float max) {
    const std::string expected = fmt::format("expected a number from {} to {}", min, max);
    const ContentNode member = entry.Member(name, expected);
    const float value = member.AsFloat();
    // Written as a negated range test so that NaN fails too; testing for below min or above max
    // would let it through. Both bounds are allowed.
    if (!(value >= min && value <= max)) member.Fail(expected);
    return value;
}

// A path under the assets folder: relative, and never climbing out of it.
std::filesystem::path AssetPath(const ContentNode& entry, const char* name) {
    const std::string expected = "expected a relative path inside the assets folder";
    const ContentNode member = entry.Member(name, expected);
    const std::filesystem::path path = member.AsString();
    // The root name is tested separately because a Windows path such as C:a.wav has a drive but no
    // root directory, and joining it would discard assetsRoot.
    if (path.empty() || path.has_root_name() || path.has_root_directory()) member.Fail(expected);
    // Compares whole parts, so a/../b.wav is refused while a..b.wav passes.
    for (const auto& part : path)
        if (part == "..") member.Fail(expected);
    return path;
}

std::shared_ptr<const Engine::AudioClip> ClipOf(const ContentNode& entry, const std::filesystem::path& assetsRoot) {
    const std::filesystem::path path = AssetPath(entry, "clip");
    try {
        return Engine::AudioFile::Read(assetsRoot / path);
    } catch (const Engine::AudioLoadError& e) {
        // Fetches the member again so that the error points at clip. Fail must throw, as this path
        // returns nothing.
        entry.Member("clip", "").Fail(std::string("expected a usable WAV or Ogg Vorbis file (") + e.what() + ")");
    }
}

AudioData EntryOf(const ContentNode& entry, const std::filesystem::path& assetsRoot) {
    entry.ExpectOnlyMembers({"audioName", "clip", "volume", "minPitch", "maxPitch", "pitchIncrementValue",
                             "picthIncreaseMode", "isMusic"});
    AudioData data;
    data.audioName = entry.String("audioName");
    data.volume = FloatIn(entry, "volume", 0.0f, 1.0f);
    data.minPitch = FloatIn(entry, "minPitch", SoundTableLoader::kLowestPitch, SoundTableLoader::kHighestPitch);
    // minPitch is the lower bound here, so it has to be read first: with minPitch 1.2, a maxPitch
    // of 1 is refused.
    data.maxPitch = FloatIn(entry, "maxPitch", data.minPitch, SoundTableLoader::kHighestPitch);
    data.pitchIncrementValue = FloatIn(entry, "pitchIncrementValue", 0.0f, 1.0f);
    data.picthIncreaseMode = entry.Bool("picthIncreaseMode");
    data.isMusic = entry.Bool("isMusic");
    // Last: reading the clip is the slow part.
    data.clip = ClipOf(entry, assetsRoot);
    return data;
}

}  // namespace

ScriptableAudio SoundTableLoader::Load() {
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Load(kTablePath);
    return Read(file.Root(), Zu::Data::AssetsFolder::Path());
}

ScriptableAudio SoundTableLoader::Read(const ContentNode& table, const std::filesystem::path& assetsRoot) {
    table.ExpectOnlyMembers({"audioData"});
    const ContentNode entries = table.Array("audioData");
    // Extra entries are allowed, and are read and checked like the others.
    if (entries.Size() < kAudioIDCount)
        entries.Fail(fmt::format("expected one entry per sound: at least {}, in AudioID order", kAudioIDCount));
    ScriptableAudio sounds;
    for (std::size_t k = 0; k < entries.Size(); ++k) sounds.audioData.push_back(EntryOf(entries.At(k), assetsRoot));
    return sounds;
}

}  // namespace Zu::Managers::Audio
