/*
 * Reads the game's content documents into its data objects, from match rules and skills to
 * sprites, currencies and stored preferences. Each public reader first refuses members it does not
 * know, then copies the rest through range and name checks, so bad content stops at loading
 * instead of showing up in play. The asset registry has to be read before tasks and currencies,
 * which look up their sprites in it by key. ReadAssetRegistry() and ReadSettings() append to an
 * object the caller passes in, which after a failure still holds the entries added so far; the
 * other readers return a new value.
 */
#include "authoring/DataAssetLoader.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "authoring/ContentValues.h"
#include "authoring/GameStoreKeys.h"
#include "authoring/HudSprites.h"
#include "authoring/LevelFileLoader.h"
#include "authoring/LookMaterial.h"
#include "authoring/UiSprites.h"
#include "framework/content/ContentNode.h"
#include "framework/pool/PoolIDName.h"

using Zu::Data::ContentNode;

namespace {

constexpr std::array<std::pair<std::string_view, Zu::Managers::ControllerType>, 6> kControllerTypes{{
    {"None", Zu::Managers::ControllerType::None},
    {"Tap", Zu::Managers::ControllerType::Tap},
    {"HoldDown", Zu::Managers::ControllerType::HoldDown},
    {"Swipe", Zu::Managers::ControllerType::Swipe},
    {"Swerve", Zu::Managers::ControllerType::Swerve},
    {"HorizontalSwerve", Zu::Managers::ControllerType::HorizontalSwerve},
}};

// The shape decides which other members a sprite entry may carry: RoundedRect takes size and
// radius, TaskPicture takes kind and pixels, and the rest take pixels alone.
enum class Shape { Circle, Gear, Coin, RoundedRect, TaskPicture };
constexpr std::array<std::pair<std::string_view, Shape>, 5> kShapes{{
    {"Circle", Shape::Circle},
    {"Gear", Shape::Gear},
    {"Coin", Shape::Coin},
    {"RoundedRect", Shape::RoundedRect},
    {"TaskPicture", Shape::TaskPicture},
}};

// The special candies a merged group can form: the ones with a template.
constexpr std::array<std::pair<std::string_view, PoolID>, 2> kFormations{{
    {"BombCandy", PoolID::BombCandy},
    {"RocketCandy", PoolID::RocketCandy},
}};

// Searches the registry in order and returns the first match. The result is a shared pointer, so
// tasks and currencies that name the same key share one sprite. No return follows the last line,
// which relies on Fail() not coming back.
std::shared_ptr<Engine::Sprite> SpriteNamed(const ContentNode& parent, std::string_view member,
                                            const Zu::Managers::AssetManager& assets) {
    std::string keys;
    // Joins the known keys as "a, b, c" so that the error can list the valid choices.
    for (const auto& pair : assets.spriteData) keys += (keys.empty() ? "" : ", ") + pair.key;
    const ContentNode value = parent.Member(member, "expected the key of a sprite in the asset registry");
    const std::string key = value.AsString();
    for (const auto& pair : assets.spriteData)
        if (pair.key == key) return pair.value;
    value.Fail("expected the key of a sprite in the asset registry: one of " + keys);
}

// The bounds depend on each other, so the order of the reads matters. With a match minimum of 2, a
// formation's MinMatchCount must be at least 3; if it is 5, MaxMatchCount may be 5 or more, and 5
// to 5 is a valid range of one size.
SpecialCandyMatchInfo FormationOf(const ContentNode& node, int minMatchCount) {
    node.ExpectOnlyMembers({"SpecialCandyPoolID", "MinMatchCount", "MaxMatchCount"});
    SpecialCandyMatchInfo info;
    info.SpecialCandyPoolID = node.Enum("SpecialCandyPoolID", kFormations);
    // A group of exactly MinMatchCount explodes, so formations start above it.
    info.MinMatchCount = node.Int("MinMatchCount", minMatchCount + 1, 1000);
    info.MaxMatchCount = node.Int("MaxMatchCount", info.MinMatchCount, 1000);
    return info;
}

// The sprite must already be in the registry; the colour is stored beside it, so one sprite can
// serve several pictures in different colours.
TaskSpriteData PictureOf(const ContentNode& node, const Zu::Managers::AssetManager& assets) {
    node.ExpectOnlyMembers({"TaskSprite", "SpriteColor", "SphereBG"});
    TaskSpriteData picture;
    picture.TaskSprite = SpriteNamed(node, "TaskSprite", assets);
    picture.SpriteColor = ContentValues::Color(node, "SpriteColor");
    picture.SphereBG = node.Bool("SphereBG");
    return picture;
}

// Fills the members the skills have in common. It does not check for unknown members, because only
// the caller knows the full set; a member added here must also be added to the lists in
// BombSkillOf() and RocketSkillOf(), or content that has it will be refused.
void ReadBaseSkill(const ContentNode& node, BaseSkill& skill) {
    skill.FxPoolID = ContentValues::Pool(node, "FxPoolID");
    skill.FxPositionAppend = ContentValues::Vector3(node, "FxPositionAppend");
    skill.FxScale = ContentValues::FloatIn(node, "FxScale", 0.0f, 100.0f);
}

std::shared_ptr<BombSkill> BombSkillOf(const ContentNode& node) {
    node.ExpectOnlyMembers(
        {"FxPoolID", "FxPositionAppend", "FxScale", "DefaultRadius", "BaseMultiplier", "ExplosionWaitTime"});
    auto skill = std::make_shared<BombSkill>();
    ReadBaseSkill(node, *skill);
    skill->DefaultRadius = ContentValues::FloatIn(node, "DefaultRadius", 0.0f, 100.0f);
    skill->BaseMultiplier = ContentValues::FloatIn(node, "BaseMultiplier", 0.0f, 100.0f);
    skill->ExplosionWaitTime = ContentValues::FloatIn(node, "ExplosionWaitTime", 0.0f, 10.0f);
    return skill;
}

// Speed starts at 0.1, so a bullet that stands still or flies backwards cannot be configured. The
// lower bound of TargetPositionMultiplier is the level loader's largest side: raising that limit
// can make existing content fail here until its value is raised too.
std::shared_ptr<BulletData> BulletOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"BulletID", "Speed", "TargetPositionMultiplier"});
    auto bullet = std::make_shared<BulletData>();
    bullet->BulletID = ContentValues::Pool(node, "BulletID");
    bullet->Speed = ContentValues::FloatIn(node, "Speed", 0.1f, 10000.0f);
    // Far enough to cross the largest board from any node.
    bullet->TargetPositionMultiplier = ContentValues::FloatIn(
        node, "TargetPositionMultiplier", static_cast<float>(LevelFileLoader::kMaxSide), 10000.0f);
    return bullet;
}

std::shared_ptr<RocketSkill> RocketSkillOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"FxPoolID", "FxPositionAppend", "FxScale", "RocketBulletData", "RocketDelay"});
    auto skill = std::make_shared<RocketSkill>();
    ReadBaseSkill(node, *skill);
    // The nested object goes through its own member list in BulletOf(), so an unknown member
    // inside it is caught as well.
    skill->RocketBulletData = BulletOf(node.Object("RocketBulletData"));
    skill->RocketDelay = ContentValues::FloatIn(node, "RocketDelay", 0.0f, 10.0f);
    return skill;
}

// Name doubles as the key under which the skill is stored, hence the checks against empty names
// and the game's own keys. Uniqueness among skills needs the whole list and is checked in
// ReadSkills().
SpecialSkillData SpecialSkillOf(const ContentNode& node) {
    node.ExpectOnlyMembers({"TargetSpecialCandyPoolID", "Name", "LockLevel", "Price"});
    SpecialSkillData skill;
    skill.TargetSpecialCandyPoolID = node.Enum("TargetSpecialCandyPoolID", kFormations);
    skill.Name = node.String("Name");
    // Member() is called again only to get the node to fail on. String() has already read it, so
    // the text for a missing member can be empty.
    if (skill.Name.empty()) node.Member("Name", "").Fail("expected a store key, not an empty string");
    if (GameStoreKeys::IsTaken(skill.Name))
        node.Member("Name", "").Fail("expected a store key the game does not use for itself (\"" + skill.Name + "\" is)");
    // Levels count from 1 here, while a price of 0 is accepted.
    skill.LockLevel = node.Int("LockLevel", 1, 10000);
    skill.Price = node.Int("Price", 0, 1000000);
    return skill;
}

// The shape is read first because the list of allowed members depends on it: a "radius" on a
// Circle is refused, not ignored. The two coin colours come from the caller and are used for the
// Coin shape alone.
std::shared_ptr<Engine::Sprite> DrawSprite(const ContentNode& node, const glm::vec4& coinFace,
                                           const glm::vec4& coinRim) {
    const Shape shape = node.Enum("shape", kShapes);
    if (shape == Shape::RoundedRect) {
        node.ExpectOnlyMembers({"key", "shape", "size", "radius"});
        const ContentNode size = node.Array("size");
        if (size.Size() != 2) size.Fail("expected a size: two numbers");
        const glm::vec2 extent(size.At(0).AsFloat(), size.At(1).AsFloat());
        // Drawn in pixels: beyond a large texture it is no size to draw.
        constexpr float kLargest = 4096.0f;
        // The negated test also refuses NaN. It has to come before the radius is read, whose upper
        // bound is worked out from both sides.
        if (!(extent.x > 0.0f && extent.y > 0.0f && extent.x <= kLargest && extent.y <= kLargest))
            size.Fail("expected a size: two numbers above 0 and at most 4096");
        // The radius may be at most half the shorter side, so that two corners never overlap: a
        // 200 by 80 rectangle allows up to 40, which turns its short ends into half circles.
        const float radius = ContentValues::FloatIn(node, "radius", 0.0f, std::min(extent.x, extent.y) * 0.5f);
        return UiSprites::RoundedRect(extent, radius);
    }
    if (shape == Shape::TaskPicture) {
        node.ExpectOnlyMembers({"key", "shape", "kind", "pixels"});
        // CandyType() accepts any name in the table, but a kind may have no picture. That case
        // comes back as null and is turned into an error at "kind", so no null sprite enters the
        // registry.
        auto picture = HudSprites::TaskPicture(ContentValues::CandyType(node, "kind"), node.Int("pixels", 8, 1024));
        if (!picture) node.Member("kind", "").Fail("expected a task kind: a standard colour or a special task");
        return picture;
    }
    node.ExpectOnlyMembers({"key", "shape", "pixels"});
    const int pixels = node.Int("pixels", 8, 1024);
    if (shape == Shape::Circle) return UiSprites::Circle(pixels);
    if (shape == Shape::Gear) return UiSprites::Gear(pixels);
    // Coin is what remains after the tests above. A new Shape value needs its own branch before
    // this line, or it would be drawn as a coin.
    return UiSprites::Coin(pixels, coinFace, coinRim);
}

// Checks and records the key in one step, as insert() reports whether it was new. The empty test
// comes first, so an empty key is never recorded. The caller owns the set and so decides how far
// uniqueness reaches.
std::string UniqueKey(const ContentNode& node, std::set<std::string>& seen) {
    const std::string key = node.String("key");
    if (key.empty() || !seen.insert(key).second)
        node.Member("key", "").Fail("expected a key that is not empty and not used before");
    return key;
}

}  // namespace

MatchData DataAssetLoader::ReadMatchData(const ContentNode& root) {
    root.ExpectOnlyMembers({"MinMatchCount", "SpecialCandyMatchInfos"});
    MatchData match;
    // Read before the formations, because each of them takes its lower bound from this value. An
    // empty formation list is accepted.
    match.MinMatchCount = root.Int("MinMatchCount", 2, 64);
    const ContentNode infos = root.Array("SpecialCandyMatchInfos");
    for (std::size_t i = 0; i < infos.Size(); ++i)
        match.SpecialCandyMatchInfos.push_back(FormationOf(infos.At(i).AsObject(), match.MinMatchCount));
    return match;
}

// Kinds and pictures are two parallel lists: picture i belongs to kind i. Moving a kind in the
// content therefore means moving its picture too, which no check here can notice.
TaskData DataAssetLoader::ReadTaskData(const ContentNode& root, const Zu::Managers::AssetManager& assets) {
    root.ExpectOnlyMembers({"TargetCandyObjects", "TargetCandyObjectTaskSpriteData"});
    TaskData tasks;
    const ContentNode kinds = root.Array("TargetCandyObjects");
    std::set<CandyObjectType> seen;
    for (std::size_t i = 0; i < kinds.Size(); ++i) {
        const CandyObjectType kind = kinds.At(i).AsEnum(ContentValues::CandyTypes());
        // With a kind listed twice, looking up its picture by kind would have two answers.
        if (!seen.insert(kind).second) kinds.At(i).Fail("expected each kind at most once");
        tasks.TargetCandyObjects.push_back(kind);
    }
    const ContentNode pictures = root.Array("TargetCandyObjectTaskSpriteData");
    // Equal lengths guarantee that each kind has a picture at its own index.
    if (pictures.Size() != kinds.Size())
        pictures.Fail(fmt::format("expected one picture per kind of TargetCandyObjects ({}), found {}", kinds.Size(),
                                  pictures.Size()));
    for (std::size_t i = 0; i < pictures.Size(); ++i)
        tasks.TargetCandyObjectTaskSpriteData.push_back(PictureOf(pictures.At(i).AsObject(), assets));
    return tasks;
}

// The count must be at least 1, while the wait and the coin value may be 0.
WinGameRewardData DataAssetLoader::ReadWinGameRewardData(const ContentNode& root) {
    root.ExpectOnlyMembers({"MoveConvertSpecialCount", "MoveConvertSpecialWaitTime", "SpecialCandyCoinValue"});
    WinGameRewardData reward;
    reward.MoveConvertSpecialCount = root.Int("MoveConvertSpecialCount", 1, 1000);
    reward.MoveConvertSpecialWaitTime = ContentValues::FloatIn(root, "MoveConvertSpecialWaitTime", 0.0f, 10.0f);
    reward.SpecialCandyCoinValue = root.Int("SpecialCandyCoinValue", 0, 100000);
    return reward;
}

SkillsContent DataAssetLoader::ReadSkills(const ContentNode& root) {
    root.ExpectOnlyMembers({"BombSkill", "RocketSkill", "SpecialSkills"});
    SkillsContent skills;
    skills.bombSkill = BombSkillOf(root.Object("BombSkill"));
    skills.rocketSkill = RocketSkillOf(root.Object("RocketSkill"));
    const ContentNode bar = root.Array("SpecialSkills");
    std::set<std::string> names;
    for (std::size_t i = 0; i < bar.Size(); ++i) {
        // Added before its name is compared, so the check can read it back from the list. A
        // duplicate ends the call and the partly filled result is dropped with it. The order in
        // the content is kept.
        skills.specialSkills.push_back(SpecialSkillOf(bar.At(i).AsObject()));
        if (!names.insert(skills.specialSkills.back().Name).second)
            bar.At(i).Member("Name", "").Fail("expected a name not used by another skill (it is the store key)");
    }
    return skills;
}

// A row's position is its PoolID, and poolName is only compared, never used to place the row. This
// relies on the enum running from 0 without gaps. Two swapped rows fail on the first of them
// instead of giving two pools each other's counts.
PoolTableContent DataAssetLoader::ReadPoolTable(const ContentNode& root) {
    root.ExpectOnlyMembers({"poolObjects"});
    const ContentNode rows = root.Array("poolObjects");
    // Must come before the loop, which uses the row index both as a PoolID and as an index into
    // table.entries.
    if (rows.Size() != PoolTableContent::kKinds)
        rows.Fail(fmt::format("expected one entry per pool kind ({}), in PoolID order", PoolTableContent::kKinds));
    PoolTableContent table;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        const ContentNode row = rows.At(i).AsObject();
        row.ExpectOnlyMembers({"poolName", "objectCount", "goBackOnDisable"});
        const std::string_view name = Zu::Managers::Pool::PoolIDName(static_cast<PoolID>(i));
        if (row.String("poolName") != name)
            row.Member("poolName", "").Fail(fmt::format("expected \"{}\" (entries follow the PoolID order)", name));
        table.entries[i].objectCount = row.Int("objectCount", 0, 10000);
        table.entries[i].goBackOnDisable = row.Bool("goBackOnDisable");
    }
    return table;
}

Zu::Managers::EditorGameSettings DataAssetLoader::ReadEditorGameSettings(const ContentNode& root) {
    root.ExpectOnlyMembers(
        {"controllerType", "startFromGameScene", "ActivateDebugger", "failPanelAppearTime", "successPanelAppearTime"});
    Zu::Managers::EditorGameSettings settings;
    settings.controllerType = root.Enum("controllerType", kControllerTypes);
    settings.startFromGameScene = root.Bool("startFromGameScene");
    settings.ActivateDebugger = root.Bool("ActivateDebugger");
    // Read with FloatIn(), so an error speaks of a number from 0 to 30 and not of seconds.
    settings.failPanelAppearTime = ContentValues::FloatIn(root, "failPanelAppearTime", 0.0f, 30.0f);
    settings.successPanelAppearTime = ContentValues::FloatIn(root, "successPanelAppearTime", 0.0f, 30.0f);
    return settings;
}

// Keys are compared within this document, not with entries already in the registry, so it should
// arrive empty. Otherwise SpriteNamed() would go on returning the older of two sprites with the
// same key.
void DataAssetLoader::ReadAssetRegistry(const ContentNode& root, const glm::vec4& coinFace, const glm::vec4& coinRim,
                                        Zu::Managers::AssetManager& into) {
    root.ExpectOnlyMembers({"spriteData", "materialData"});
    std::set<std::string> seen;
    const ContentNode sprites = root.Array("spriteData");
    for (std::size_t i = 0; i < sprites.Size(); ++i) {
        const ContentNode entry = sprites.At(i).AsObject();
        const std::string key = UniqueKey(entry, seen);
        into.spriteData.push_back({key, DrawSprite(entry, coinFace, coinRim)});
    }
    // Sprites and materials have separate key spaces: after the clear, a material may use the same
    // key as a sprite.
    seen.clear();
    const ContentNode materials = root.Array("materialData");
    for (std::size_t i = 0; i < materials.Size(); ++i) {
        const ContentNode entry = materials.At(i).AsObject();
        entry.ExpectOnlyMembers({"key", "color"});
        const std::string key = UniqueKey(entry, seen);
        into.materialData.push_back({key, LookMaterial::Lit(ContentValues::Color(entry, "color"), key)});
    }
}

BackgroundPalette DataAssetLoader::ReadPalette(const ContentNode& root) {
    root.ExpectOnlyMembers({"colors", "delta", "bgTransitionSpeed"});
    BackgroundPalette palette;
    const ContentNode colors = root.Array("colors");
    if (colors.Size() < 2) colors.Fail("expected at least two palette entries");
    for (std::size_t i = 0; i < colors.Size(); ++i) {
        const ContentNode entry = colors.At(i).AsObject();
        entry.ExpectOnlyMembers({"blockColor", "TopColor", "BottomColor"});
        // The three colours are passed by position, so their order here has to match the fields of
        // the palette entry. All three have the same type, and a swap would still compile.
        palette.colors.push_back({ContentValues::Color(entry, "blockColor"), ContentValues::Color(entry, "TopColor"),
                                  ContentValues::Color(entry, "BottomColor")});
    }
    palette.delta = ContentValues::FloatIn(root, "delta", 0.0f, 1.0f);
    palette.bgTransitionSpeed = ContentValues::FloatIn(root, "bgTransitionSpeed", 0.0f, 100.0f);
    return palette;
}

// A row's position is the currency's number, so reordering rows changes which currency the rest of
// the game means by it. New ones belong at the end.
std::vector<Zu::Managers::Currencies::Currency> DataAssetLoader::ReadCurrencies(
    const ContentNode& root, const Zu::Managers::AssetManager& assets) {
    root.ExpectOnlyMembers({"currencies"});
    const ContentNode rows = root.Array("currencies");
    if (rows.Size() == 0) rows.Fail("expected at least one currency (coins are currency 0)");
    std::vector<Zu::Managers::Currencies::Currency> currencies;
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        const ContentNode row = rows.At(i).AsObject();
        row.ExpectOnlyMembers({"currencyImage", "currencySign", "currencyAmount", "resetOnLevelChange"});
        // The reference is good only until the next emplace_back(), which may move the elements.
        // Each pass takes a new one and uses it before the list grows again.
        Zu::Managers::Currencies::Currency& currency = currencies.emplace_back();
        currency.currencyImage = SpriteNamed(row, "currencyImage", assets);
        currency.currencySign = row.String("currencySign");
        // The upper limit of 1,000,000,000 still fits a 32-bit int, whose maximum is
        // 2,147,483,647.
        currency.currencyAmount = row.Int("currencyAmount", 0, 1000000000);
        currency.resetOnLevelChange = row.Bool("resetOnLevelChange");
    }
    return currencies;
}

// One set of names covers all three groups, because they are keys of the same store: a name used
// in StringPrefs cannot return in IntPrefs, even though the types differ.
void DataAssetLoader::ReadSettings(const ContentNode& root, Zu::Managers::PlayerPrefsManager& into) {
    root.ExpectOnlyMembers({"StringPrefs", "FloatPrefs", "IntPrefs"});
    std::set<std::string> names;
    // Checks the entry's members and its name for all three groups, so the loops below differ only
    // in the type of the default. It captures the set by reference; a copy would forget the names
    // between calls.
    const auto nameOf = [&names](const ContentNode& entry) {
        entry.ExpectOnlyMembers({"PrefName", "DefaultValue"});
        const std::string name = entry.String("PrefName");
        if (name.empty() || !names.insert(name).second || GameStoreKeys::IsTaken(name))
            entry.Member("PrefName", "").Fail(
                "expected a store key that is not empty, not used before and not one the game uses for itself");
        return name;
    };
    const ContentNode strings = root.Array("StringPrefs");
    for (std::size_t i = 0; i < strings.Size(); ++i) {
        auto& pref = into.StringPrefs.emplace_back();
        pref.PrefName = nameOf(strings.At(i).AsObject());
        pref.DefaultValue = strings.At(i).String("DefaultValue");
    }
    const ContentNode floats = root.Array("FloatPrefs");
    for (std::size_t i = 0; i < floats.Size(); ++i) {
        auto& pref = into.FloatPrefs.emplace_back();
        pref.PrefName = nameOf(floats.At(i).AsObject());
        pref.DefaultValue = floats.At(i).Float("DefaultValue");
    }
    // Defaults are read without bounds, unlike the other Int() reads here, as what counts as
    // sensible depends on the preference.
    const ContentNode ints = root.Array("IntPrefs");
    for (std::size_t i = 0; i < ints.Size(); ++i) {
        auto& pref = into.IntPrefs.emplace_back();
        pref.PrefName = nameOf(ints.At(i).AsObject());
        pref.DefaultValue = ints.At(i).Int("DefaultValue");
    }
}
