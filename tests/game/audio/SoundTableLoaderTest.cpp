/*
 * Loads the shipped sound table and checks its entries, then spoils one thing at a time in a JSON
 * copy and checks the error. Each spoilt case runs through the same path: ShippedJson parses the
 * file on disk, the case's function edits the result, and the edited text goes through
 * ContentFile::Parse to SoundTableLoader::Read. The read must throw a ContentError whose text
 * begins with the file name, the JSON pointer and the expectation. The cases build on the shipped
 * table, so a change to its order or length can break them too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/SoundTableLoader.h"
#include "framework/content/AssetsFolder.h"
#include "framework/content/ContentError.h"
#include "framework/content/ContentFile.h"

namespace {

using Zu::Managers::Audio::ScriptableAudio;
using Zu::Managers::Audio::SoundTableLoader;

// The position in the table is the sound's identifier, so the names must stand in AudioID order.
// The size is asserted first because the loop indexes the table by the length of the name list.
TEST(SoundTableLoader, TheShippedTableHasEverySoundInIdentifierOrder) {
    const ScriptableAudio table = SoundTableLoader::Load();
    const char* const names[] = {"Put", "Throw", "ButtonClick", "Pop", "Music", "Star", "Warning"};
    ASSERT_EQ(table.AudioData().size(), std::size(names));
    for (std::size_t k = 0; k < std::size(names); ++k) {
        const auto& data = table.AudioData()[k];
        EXPECT_EQ(data.AudioName(), names[k]);
        ASSERT_NE(data.Clip(), nullptr) << names[k];
        EXPECT_EQ(data.Clip()->name(), names[k]);
        EXPECT_EQ(data.IsMusic(), k == static_cast<std::size_t>(AudioID::Music)) << names[k];
        EXPECT_GT(data.volume, 0.0f) << names[k];
    }
}

// The shipped table as JSON, for tests that spoil one thing in it.
nlohmann::json ShippedJson() {
    // Reads the file anew on each call, so the damage one case does never reaches the next.
    std::ifstream in(Zu::Data::AssetsFolder::Path() / SoundTableLoader::kTablePath);
    return nlohmann::json::parse(in);
}

struct Spoilt {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* message;  // what() starts with it
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Spoilt& s, std::ostream* os) { *os << s.name; }

class SpoiltTable : public ::testing::TestWithParam<Spoilt> {};

TEST_P(SpoiltTable, FailsNamingTheFileThePlaceAndWhatWasExpected) {
    nlohmann::json json = ShippedJson();
    GetParam().spoil(json);
    const Zu::Data::ContentFile file = Zu::Data::ContentFile::Parse(json.dump(), "sound_table.json");
    try {
        // The assets folder is passed because clip paths are resolved against it; the file name in
        // the error comes from Parse.
        SoundTableLoader::Read(file.Root(), Zu::Data::AssetsFolder::Path());
        FAIL() << "loaded";
    } catch (const Zu::Data::ContentError& e) {
        const std::string what = e.what();
        // Compares only as many characters as the expected message has, so a case may stop early:
        // the clip cases end at "(" and leave the decoder's own reason open. A text shorter than
        // the message fails.
        EXPECT_EQ(what.substr(0, std::string(GetParam().message).size()), GetParam().message) << what;
    }
}

// Entry 3 is the Pop sound, which is why the pointers below read /audioData/3. Returns a
// reference, so the edits land in the caller's table.
nlohmann::json& Pop(nlohmann::json& table) { return table["audioData"][3]; }

// The last argument makes each case's name part of the test name, so names must be unique and hold
// only letters, digits or underscores. In TooFewSounds, erasing entry 4 of seven leaves six, one
// below the minimum.
INSTANTIATE_TEST_SUITE_P(
    Faults, SpoiltTable,
    ::testing::Values(
        Spoilt{"VolumeAboveOne", [](auto& j) { Pop(j)["volume"] = 1.5; },
               "sound_table.json: /audioData/3/volume: expected a number from 0 to 1"},
        Spoilt{"VolumeAsText", [](auto& j) { Pop(j)["volume"] = "loud"; },
               "sound_table.json: /audioData/3/volume: expected a number"},
        Spoilt{"PitchOfZero", [](auto& j) { Pop(j)["minPitch"] = 0; },
               "sound_table.json: /audioData/3/minPitch: expected a number from 0.1 to 4"},
        Spoilt{"MaxPitchBelowMin",
               [](auto& j) {
                   // The lower bound for maxPitch is the entry's own minPitch: with 1.5 here, a
                   // maxPitch of 1.0 is refused and the message says "from 1.5".
                   Pop(j)["minPitch"] = 1.5;
                   Pop(j)["maxPitch"] = 1.0;
               },
               "sound_table.json: /audioData/3/maxPitch: expected a number from 1.5 to 4"},
        Spoilt{"NegativeIncrement", [](auto& j) { Pop(j)["pitchIncrementValue"] = -0.5; },
               "sound_table.json: /audioData/3/pitchIncrementValue: expected a number from 0 to 1"},
        Spoilt{"SwitchAsNumber", [](auto& j) { Pop(j)["picthIncreaseMode"] = 1; },
               "sound_table.json: /audioData/3/picthIncreaseMode: expected true or false"},
        Spoilt{"MissingField", [](auto& j) { Pop(j).erase("isMusic"); },
               "sound_table.json: /audioData/3/isMusic: expected true or false (the member is missing)"},
        Spoilt{"MisspeltField", [](auto& j) { Pop(j)["pitchIncreaseMode"] = true; },
               "sound_table.json: /audioData/3/pitchIncreaseMode: expected no such member"},
        Spoilt{"ClipClimbsOut", [](auto& j) { Pop(j)["clip"] = "../sounds/Pop.wav"; },
               "sound_table.json: /audioData/3/clip: expected a relative path inside the assets folder"},
        Spoilt{"ClipAbsolute", [](auto& j) { Pop(j)["clip"] = "/tmp/Pop.wav"; },
               "sound_table.json: /audioData/3/clip: expected a relative path inside the assets folder"},
        Spoilt{"ClipMissing", [](auto& j) { Pop(j)["clip"] = "sounds/NoSuchSound.wav"; },
               "sound_table.json: /audioData/3/clip: expected a usable WAV or Ogg Vorbis file ("},
        Spoilt{"ClipNotAWav", [](auto& j) { Pop(j)["clip"] = "data/sound_table.json"; },
               "sound_table.json: /audioData/3/clip: expected a usable WAV or Ogg Vorbis file ("},
        Spoilt{"TooFewSounds", [](auto& j) { j["audioData"].erase(4); },
               "sound_table.json: /audioData: expected one entry per sound: at least 7"},
        Spoilt{"NoArray", [](auto& j) { j["audioData"] = nlohmann::json::object(); },
               "sound_table.json: /audioData: expected an array"},
        Spoilt{"StrayTopLevelMember", [](auto& j) { j["sounds"] = 1; },
               "sound_table.json: /sounds: expected no such member"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
