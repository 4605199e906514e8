#include "authoring/SkillBarBuilder.h"

#include <string>

#include "authoring/UiBuild.h"
#include "authoring/UiSprites.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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
constexpr glm::vec2 kIndicatorSize{640.0f, 110.0f};

const glm::vec4 kFace{0.98f, 0.96f, 0.92f, 1.0f};
const glm::vec4 kInk{0.22f, 0.18f, 0.32f, 1.0f};
const glm::vec4 kBomb{0.20f, 0.20f, 0.26f, 1.0f};
const glm::vec4 kRocket{0.86f, 0.26f, 0.24f, 1.0f};
const glm::vec4 kGold{0.99f, 0.78f, 0.20f, 1.0f};
const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
const glm::vec4 kWhite{1.0f};

std::string IconText(PoolID kind) { return kind == PoolID::RocketCandy ? "ROCKET" : "BOMB"; }
glm::vec4 IconColor(PoolID kind) { return kind == PoolID::RocketCandy ? kRocket : kBomb; }

GameObject& Badge(const std::string& name, GameObject& parent, const std::string& text, const glm::vec4& color) {
    RectTransform& badge = UiBuild::Element(name, parent, {0.5f, 0.0f}, {0.0f, 10.0f}, kBadgeSize);
    UiBuild::Picture(badge, UiSprites::RoundedRect(kBadgeSize, kBadgeSize.y * 0.5f), color);
    UiBuild::Label(UiBuild::Stretched("Text", badge.gameObject()), text, 40.0f, kInk);
    return badge.gameObject();
}

SpecialSkill& Skill(GameObject& bar, const SpecialSkillData& data, float x) {
    RectTransform& rect = UiBuild::Element("Skill_" + data.Name, bar, {0.5f, 0.0f}, {x, kBarHeight}, kSkillSize);
    GameObject& object = rect.gameObject();
    UiBuild::Picture(rect, UiSprites::RoundedRect(kSkillSize, 48.0f), kFace, true);
    RectTransform& icon = UiBuild::Element("Icon", object, {0.5f, 0.5f}, {0.0f, 24.0f}, {120.0f, 120.0f});
    UiBuild::Picture(icon, UiSprites::Circle(128), IconColor(data.TargetSpecialCandyPoolID));
    UiBuild::Label(UiBuild::Element("Name", icon.gameObject(), {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 40.0f}),
                   IconText(data.TargetSpecialCandyPoolID), 28.0f, kWhite);

    auto* skill = object.AddComponent<SpecialSkill>();
    skill->TargetSpecialCandyPoolID = data.TargetSpecialCandyPoolID;
    skill->Name = data.Name;
    skill->LockLevel = data.LockLevel;
    skill->Price = data.Price;
    skill->ZuButton = object.AddComponent<ZuButton>();
    object.AddComponent<Engine::UI::Button>()->onClick().AddListener([skill] { skill->SellButtonClick(); });

    RectTransform& lock = UiBuild::Stretched("Lock", object);
    UiBuild::Picture(lock, UiSprites::RoundedRect(kSkillSize, 48.0f), kShade);
    Badge("Level", lock.gameObject(), "LV " + std::to_string(data.LockLevel), kFace);
    skill->LockObjects = &lock.gameObject();

    GameObject& unlock = UiBuild::Stretched("Unlock", object).gameObject();
    skill->UnlockObjects = &unlock;
    skill->SellObjects = &Badge("Sell", unlock, std::to_string(data.Price), kGold);
    skill->AmauntObjects = &Badge("Amount", unlock, "1", kFace);
    return *skill;
}

SpecialSkillParent& Indicator(GameObject& bar) {
    auto* parent = bar.AddComponent<SpecialSkillParent>();
    RectTransform& rect = UiBuild::Element("SkillActived", bar, {0.5f, 0.0f},
                                           {0.0f, kBarHeight + kSkillSize.y * 0.5f + 90.0f}, kIndicatorSize);
    UiBuild::Picture(rect, UiSprites::RoundedRect(kIndicatorSize, kIndicatorSize.y * 0.5f), kGold);
    UiBuild::Label(UiBuild::Stretched("Text", rect.gameObject()), "TAP A CANDY TO PLACE IT", 44.0f, kInk);
    parent->SkillActivedUI = &rect.gameObject();
    parent->SkillActivedUIZuButton = rect.gameObject().AddComponent<ZuButton>();
    rect.gameObject().SetActive(false);
    return *parent;
}

}  // namespace

SkillBarBuilder::SkillBar SkillBarBuilder::Build(GameObject& parent, const std::vector<SpecialSkillData>& skills) {
    GameObject& bar = UiBuild::Stretched("SkillBar", parent).gameObject();
    SkillBar result;
    result.parent = &Indicator(bar);
    const float span = (static_cast<float>(skills.size()) - 1.0f) * (kSkillSize.x + kSkillGap);
    for (std::size_t i = 0; i < skills.size(); ++i) {
        const float x = -span * 0.5f + static_cast<float>(i) * (kSkillSize.x + kSkillGap);
        result.skills.push_back(&Skill(bar, skills[i], x));
    }
    return result;
}

std::vector<SpecialSkillData> SkillBarBuilder::DefaultSkills() {
    return {{PoolID::BombCandy, "BombSkill", 3, 100}, {PoolID::RocketCandy, "RocketSkill", 5, 100}};
}
