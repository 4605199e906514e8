/*
 * Builds the skill buttons and the armed indicator, and hands each SpecialSkill the objects that
 * show its states. Build makes the bar and the indicator, then runs Skill once per data entry,
 * placing the buttons symmetrically about the centre. Chip is the shared pill with text behind the
 * badges, the lock text and the name. The code here only sets the objects up; choosing which of
 * them show is left to the skill components.
 */
#include "authoring/SkillBarBuilder.h"

#include <string>

#include "authoring/HudSprites.h"
#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "skills/SpecialSkill.h"
#include "skills/SpecialSkillParent.h"
#include "ui/widgets/ZuButton.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

constexpr glm::vec2 kSkillSize{220.0f, 220.0f};
constexpr float kSkillGap = 60.0f;
constexpr float kBarHeight = 190.0f;  // from the bottom edge to the buttons' centres
constexpr glm::vec2 kBadgeSize{150.0f, 64.0f};
constexpr float kCoinSize = 48.0f;
constexpr glm::vec2 kLockSize{204.0f, 86.0f};  // over the icon: "OPENS AT" / "LEVEL n"
constexpr glm::vec2 kIndicatorSize{900.0f, 110.0f};  // wide enough for its text
// Over the top panel, like the HUD's messages: the board stays uncovered
// while the player places the skill.
constexpr float kIndicatorFromTop = 295.0f;
constexpr glm::vec2 kIconSize{118.0f, 118.0f};
// From the button's centre the icon spans -15 to 103 and the name chip -65 to -19, while the lock
// text spans 10 to 96 and so covers the icon but not the name. Changing one of these sizes or
// heights means checking the others.
constexpr float kIconHeight = 44.0f;  // above the button's centre
constexpr glm::vec2 kNameSize{176.0f, 46.0f};
constexpr float kNameHeight = -42.0f;
constexpr int kIconPixels = 128;

const glm::vec4 kFace{0.98f, 0.96f, 0.92f, 1.0f};
const glm::vec4 kInk{0.22f, 0.18f, 0.32f, 1.0f};
const glm::vec4 kNameChip{0.90f, 0.88f, 0.97f, 1.0f};
const glm::vec4 kGold{0.99f, 0.78f, 0.20f, 1.0f};
const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};
const glm::vec4 kCoinRim{0.85f, 0.58f, 0.10f, 1.0f};
const HudSprites::IconColors kBombIcon{{0.20f, 0.20f, 0.26f}, {0.98f, 0.75f, 0.30f}, {1.0f, 0.72f, 0.12f}};
const HudSprites::IconColors kRocketIcon{{0.20f, 0.24f, 0.42f}, {0.95f, 0.22f, 0.20f}, {1.0f, 0.72f, 0.12f}};

// Whatever is not a rocket is treated as a bomb. NameKey and IconOf both rely on this, so a third
// kind needs its own branch in each.
bool IsRocket(PoolID kind) { return kind == PoolID::RocketCandy; }
std::string NameKey(PoolID kind) { return IsRocket(kind) ? "skills.rocket" : "skills.bomb"; }
std::shared_ptr<Engine::Sprite> IconOf(PoolID kind) {
    return IsRocket(kind) ? HudSprites::Rocket(kIconPixels, kRocketIcon) : HudSprites::Bomb(kIconPixels, kBombIcon);
}

// A radius of half the height gives the chip round ends. The text may shrink from textSize to the
// kSmallestFit share of it; callers pass an empty text when they set a message or add their own
// label afterwards.
GameObject& Chip(const std::string& name, GameObject& parent, const glm::vec2& anchor, const glm::vec2& position,
                 const glm::vec2& size, const std::string& text, float textSize, const glm::vec4& color) {
    RectTransform& chip = UiBuild::Element(name, parent, anchor, position, size);
    UiBuild::Picture(chip, UiSprites::RoundedRect(size, size.y * 0.5f), color);
    UiBuild::Label(UiBuild::Stretched("Text", chip.gameObject()), text, textSize, kInk)
        .SetBestFit(true, textSize * UiBuild::kSmallestFit);
    return chip.gameObject();
}

// Pass only objects made by Chip: the Text found is dereferenced unchecked.
Engine::UI::Text& ChipText(GameObject& chip) { return *chip.GetComponentInChildren<Engine::UI::Text>(); }

GameObject& Badge(const std::string& name, GameObject& parent, const std::string& text, const glm::vec4& color) {
    return Chip(name, parent, {0.5f, 0.0f}, {0.0f, 10.0f}, kBadgeSize, text, 40.0f, color);
}

// A coin before the price, so the first tap is plainly a purchase.
GameObject& PriceBadge(GameObject& unlock, int price, const ProgressLook& look) {
    GameObject& badge = Chip("Sell", unlock, {0.5f, 0.0f}, {0.0f, 10.0f}, kBadgeSize, "", 40.0f, kGold);
    UiBuild::Picture(UiBuild::Element("Coin", badge, {0.0f, 0.5f}, {kBadgeSize.y * 0.5f, 0.0f}, glm::vec2(kCoinSize)),
                     UiSprites::Coin(64, kGold, kCoinRim), glm::vec4(1.0f));
    RectTransform& amount = UiBuild::Stretched("Price", badge);
    // The left edge moves in by 64 * 0.8 = 51.2, so the price is laid out in the 98.8 units beside
    // the coin and not across the full 150.
    amount.SetOffsetMin({kBadgeSize.y * 0.8f, 0.0f});
    UiBuild::Label(amount, std::to_string(price), 40.0f, look.colors.priceText);
    return badge;
}

// Builds one button with its layers from back to front: face, icon, lock shade, unlock badges,
// idle shade, name. Moving a step changes what is drawn over what.
SpecialSkill& Skill(GameObject& bar, const SpecialSkillData& data, float x, const ProgressLook& look) {
    RectTransform& rect = UiBuild::Element("Skill_" + data.Name, bar, {0.5f, 0.0f}, {x, kBarHeight}, kSkillSize);
    GameObject& object = rect.gameObject();
    UiBuild::Picture(rect, UiSprites::RoundedRect(kSkillSize, 48.0f), kFace, true);
    UiBuild::Picture(UiBuild::Element("Icon", object, {0.5f, 0.5f}, {0.0f, kIconHeight}, kIconSize),
                     IconOf(data.TargetSpecialCandyPoolID), glm::vec4(1.0f));

    auto* skill = object.AddComponent<SpecialSkill>();
    skill->TargetSpecialCandyPoolID = data.TargetSpecialCandyPoolID;
    skill->Name = data.Name;
    skill->LockLevel = data.LockLevel;
    skill->Price = data.Price;
    skill->ZuButton = object.AddComponent<ZuButton>();
    object.AddComponent<Engine::UI::Button>()->onClick().AddListener([skill] { skill->SellButtonClick(); });

    RectTransform& lock = UiBuild::Stretched("Lock", object);
    UiBuild::Picture(lock, UiSprites::RoundedRect(kSkillSize, 48.0f), kShade);
    // Plainly when it opens, not a level of the skill's own.
    ChipText(Chip("Level", lock.gameObject(), {0.5f, 1.0f}, {0.0f, -kLockSize.y * 0.5f - 14.0f}, kLockSize, "", 30.0f,
                  kFace))
        .SetMessage("skills.lockLevel", {std::to_string(data.LockLevel)});
    skill->LockObjects = &lock.gameObject();

    // Sell and Amount share one spot at the button's bottom edge, so they are meant to show one at
    // a time; as children of Unlock they disappear together with it.
    GameObject& unlock = UiBuild::Stretched("Unlock", object).gameObject();
    skill->UnlockObjects = &unlock;
    skill->SellObjects = &PriceBadge(unlock, data.Price, look);
    skill->BoughtMessage = look.texts.skillBought;
    skill->AmauntObjects = &Badge("Amount", unlock, "1", kFace);
    RectTransform& idle = UiBuild::Stretched("Idle", object);
    UiBuild::Picture(idle, UiSprites::RoundedRect(kSkillSize, 48.0f), kShade);
    idle.gameObject().SetActive(false);
    skill->IdleObjects = &idle.gameObject();
    // After the shades, so the name reads in every state.
    ChipText(Chip("Name", object, {0.5f, 0.5f}, {0.0f, kNameHeight}, kNameSize, "", 32.0f, kNameChip))
        .SetMessage(NameKey(data.TargetSpecialCandyPoolID));
    return *skill;
}

// The parent component sits on the bar itself, above the skill buttons in the hierarchy, and holds
// direct pointers to the indicator, which is inactive from the start.
SpecialSkillParent& Indicator(GameObject& bar) {
    auto* parent = bar.AddComponent<SpecialSkillParent>();
    RectTransform& rect = UiBuild::Element("SkillActived", bar, {0.5f, 1.0f}, {0.0f, -kIndicatorFromTop}, kIndicatorSize);
    UiBuild::Picture(rect, UiSprites::RoundedRect(kIndicatorSize, kIndicatorSize.y * 0.5f), kGold);
    UiBuild::MessageLabel(UiBuild::Stretched("Text", rect.gameObject()), "skills.placeHint", 44.0f, kInk);
    parent->SkillActivedUI = &rect.gameObject();
    parent->SkillActivedUIZuButton = rect.gameObject().AddComponent<ZuButton>();
    rect.gameObject().SetActive(false);
    return *parent;
}

}  // namespace

SkillBarBuilder::SkillBar SkillBarBuilder::Build(GameObject& parent, const std::vector<SpecialSkillData>& skills,
                                                 const ProgressLook& look) {
    GameObject& bar = UiBuild::Stretched("SkillBar", parent).gameObject();
    SkillBar result;
    result.parent = &Indicator(bar);
    // The distance between the first and last centres: two skills give 280, so they stand at -140
    // and 140, and a single one stands at 0. The size becomes a float before 1 is taken off,
    // because an unsigned 0 would wrap; with no skills the loop adds nothing and only the
    // indicator is built.
    const float span = (static_cast<float>(skills.size()) - 1.0f) * (kSkillSize.x + kSkillGap);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float x = -span * 0.5f + static_cast<float>(i) * (kSkillSize.x + kSkillGap);
        result.skills.push_back(&Skill(bar, skills[i], x, look));
    }
    return result;
}

// List order is the order from left to right, so the bomb stands left of the rocket. The last two
// numbers of an entry are its lock level and its price.
std::vector<SpecialSkillData> SkillBarBuilder::DefaultSkills() {
    return {{PoolID::BombCandy, "BombSkill", 3, 100}, {PoolID::RocketCandy, "RocketSkill", 5, 100}};
}
