#pragma once
#include <vector>

#include "authoring/ProgressLook.h"
#include "skills/SpecialSkillData.h"

namespace Engine {
class GameObject;
}

class SpecialSkill;
class SpecialSkillParent;

// Builds the skill bar: a row of skill buttons along the bottom of `parent`
// (the game panel, under the menu canvas) and, above it, the "armed"
// indicator, which starts hidden.
//
// Usage, while building the manager scene's canvas:
//
//   SkillBarBuilder::SkillBar bar = SkillBarBuilder::Build(*gamePanelObject, skillDatas);
//
// Each skill button ("Skill_<Name>") carries a SpecialSkill set from its
// data, an Engine::UI::Button whose click runs SellButtonClick and the
// ZuButton it punches; under it the "Icon" (a bomb or a rocket), "Lock"
// (a shade and the level it opens at), "Unlock", and inside that "Sell"
// (a coin and the price) and "Amount" (the charge held), and last the "Name" chip,
// which stays clear of the lock's shade. The indicator is "SkillActived"
// with its ZuButton. Every part implements
// IInitializable, so the menu manager initialises them once; the first
// LevelLoaded then shows the right state.
class SkillBarBuilder {
public:
    struct SkillBar {
        SpecialSkillParent* parent = nullptr;
        std::vector<SpecialSkill*> skills;  // in data order
    };

    // `look` gives the message of a bought charge and the price's colour.
    static SkillBar Build(Engine::GameObject& parent, const std::vector<SpecialSkillData>& skills,
                          const ProgressLook& look = {});
    // A bomb from level 3 and a rocket from level 5.
    static std::vector<SpecialSkillData> DefaultSkills();
};
