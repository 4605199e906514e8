/*
 * Turns members of a content node into the values the loaders need: colours, vectors, bounded
 * numbers and enum values. The numeric readers fetch the member, convert it, check it and return
 * it only once it has passed, so callers need no second check. A failed check is reported on the
 * node that holds the bad value. The enum readers look names up in two tables, built on first use
 * and shared by later calls.
 */
#include "authoring/ContentValues.h"

#include <fmt/format.h>

#include "framework/content/ContentNode.h"

using Zu::Data::ContentNode;

// The header fixes the array at 13 pairs, so a new kind needs a row here and a larger size there.
// Raising the size alone still compiles and leaves an empty name paired with the enum's zero
// value.
const ContentValues::PoolIDNames& ContentValues::PoolIDs() {
    static const PoolIDNames names{{
        {"Currency", PoolID::Currency},
        {"CurrencyDropElement", PoolID::CurrencyDropElement},
        {"CurrencyText", PoolID::CurrencyText},
        {"StandardCandy", PoolID::StandardCandy},
        {"NodeExplosionFx", PoolID::NodeExplosionFx},
        {"BombCandy", PoolID::BombCandy},
        {"BombExplosion", PoolID::BombExplosion},
        {"RocketCandy", PoolID::RocketCandy},
        {"RocketBullet", PoolID::RocketBullet},
        {"BoxOneSpecialTaskCandy", PoolID::BoxOneSpecialTaskCandy},
        {"BoxDoubleSpecialTaskCandy", PoolID::BoxDoubleSpecialTaskCandy},
        {"BalloonOneSpecialTaskCandy", PoolID::BalloonOneSpecialTaskCandy},
        {"PlateSpecialTaskCandy", PoolID::PlateSpecialTaskCandy},
    }};
    return names;
}

// These strings are the spelling that content has to use, and they are separate from the pool
// names: the balloon is "BallonSpecialTaskCandy" here but "BalloonOneSpecialTaskCandy" in
// PoolIDs().
const ContentValues::CandyTypeNames& ContentValues::CandyTypes() {
    static const CandyTypeNames names{{
        {"None", CandyObjectType::None},
        {"BombCandy", CandyObjectType::BombCandy},
        {"RocketCandy", CandyObjectType::RocketCandy},
        {"ColorfulCandy", CandyObjectType::ColorfulCandy},
        {"SpecialCandy4", CandyObjectType::SpecialCandy4},
        {"RedCandy", CandyObjectType::RedCandy},
        {"YellowCandy", CandyObjectType::YellowCandy},
        {"BlueCandy", CandyObjectType::BlueCandy},
        {"TurquoiseCandy", CandyObjectType::TurquoiseCandy},
        {"GreenCandy", CandyObjectType::GreenCandy},
        {"OrangeCandy", CandyObjectType::OrangeCandy},
        {"PurpleCandy", CandyObjectType::PurpleCandy},
        {"BoxOneSpecialTaskCandy", CandyObjectType::BoxOneSpecialTaskCandy},
        {"BoxDoubleSpecialTaskCandy", CandyObjectType::BoxDoubleSpecialTaskCandy},
        {"BallonSpecialTaskCandy", CandyObjectType::BallonSpecialTaskCandy},
        {"PlateSpecialTaskCandy", CandyObjectType::PlateSpecialTaskCandy},
        {"NoNode", CandyObjectType::NoNode},
    }};
    return names;
}

glm::vec4 ContentValues::Color(const ContentNode& parent, std::string_view member) {
    const char* expected = "expected an RGBA colour: four numbers from 0 to 1";
    const ContentNode value = parent.Member(member, expected).AsArray();
    // Checked before the loop, which reads indices 0 to 3.
    if (value.Size() != 4) value.Fail(expected);
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        const ContentNode channel = value.At(static_cast<std::size_t>(i));
        color[i] = channel.AsFloat();
        // Written as a negated "in range" test so that NaN fails too, since comparisons with NaN
        // are false. Failing on the channel rather than the array points the error at the one bad
        // number: with [1, 0.5, 1.2, 1] that is index 2.
        if (!(color[i] >= 0.0f && color[i] <= 1.0f)) channel.Fail(expected);
    }
    return color;
}

// Components have no range, so negative offsets are accepted.
glm::vec3 ContentValues::Vector3(const ContentNode& parent, std::string_view member) {
    const char* expected = "expected a vector: three numbers";
    const ContentNode value = parent.Member(member, expected).AsArray();
    if (value.Size() != 3) value.Fail(expected);
    return {value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat()};
}

float ContentValues::FloatIn(const ContentNode& parent, std::string_view member, float min, float max) {
    const std::string expected = fmt::format("expected a number from {} to {}", min, max);
    const ContentNode value = parent.Member(member, expected);
    const float number = value.AsFloat();
    // Both ends are allowed, and NaN is refused as in Color().
    if (!(number >= min && number <= max)) value.Fail(expected);
    return number;
}

// Works like FloatIn() with a lower bound of 0, but its message names the unit.
float ContentValues::Seconds(const ContentNode& parent, std::string_view member, float longest) {
    const std::string expected = fmt::format("expected seconds from 0 to {}", longest);
    const ContentNode value = parent.Member(member, expected);
    const float seconds = value.AsFloat();
    if (!(seconds >= 0.0f && seconds <= longest)) value.Fail(expected);
    return seconds;
}

PoolID ContentValues::Pool(const ContentNode& parent, std::string_view member) {
    return parent.Enum(member, PoolIDs());
}

CandyObjectType ContentValues::CandyType(const ContentNode& parent, std::string_view member) {
    return parent.Enum(member, CandyTypes());
}
