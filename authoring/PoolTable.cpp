/*
 * Builds the pool table by pairing each pool kind with the template that makes its objects and its
 * start-up count. The templates come from their own builders: the candies take the whole board
 * look, the explosions only its effect part, the currency effects and the bullet nothing.
 * PoolTableContent can later overwrite counts and flags by position, so the order of the entries
 * matters as much as their contents.
 */
#include "authoring/PoolTable.h"

#include <string>

#include "authoring/BulletTemplate.h"
#include "authoring/CandyTemplates.h"
#include "authoring/CurrencyFlyTemplates.h"
#include "authoring/EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "framework/pool/PoolElement.h"
#include "framework/pool/PoolIDName.h"

namespace {

using Zu::Managers::Pool::PoolObject;

PoolObject Entry(PoolID kind, Engine::Template prefab, int count) {
    return {std::move(prefab), std::string(Zu::Managers::Pool::PoolIDName(kind)), count, true};
}

}  // namespace

std::shared_ptr<Zu::Managers::Pool::ScriptablePooling> PoolTable::Build(const BoardLook& look,
                                                                         const PoolTableCounts& counts) {
    auto table = std::make_shared<Zu::Managers::Pool::ScriptablePooling>();
    // A new kind goes in at its PoolID's position, or ApplyTo gives its neighbours the wrong
    // counts. The default counts add up to 254 objects: 20 for each of the four special task kinds
    // makes 80, and the three currency kinds start with none.
    table->poolObjects = {
        Entry(PoolID::Currency, CurrencyFlyTemplates::FlyingIcon(), counts.currency),
        Entry(PoolID::CurrencyDropElement, CurrencyFlyTemplates::PickUp(), counts.currency),
        Entry(PoolID::CurrencyText, CurrencyFlyTemplates::RewardText(), counts.currency),
        Entry(PoolID::StandardCandy, CandyTemplates::StandardCandy(look), counts.standardCandy),
        Entry(PoolID::NodeExplosionFx, EffectTemplates::NodeExplosionFx(look.effect), counts.nodeExplosionFx),
        Entry(PoolID::BombCandy, CandyTemplates::BombCandy(look), counts.bombCandy),
        Entry(PoolID::BombExplosion, EffectTemplates::BombExplosion(look.effect), counts.bombExplosion),
        Entry(PoolID::RocketCandy, CandyTemplates::RocketCandy(look), counts.rocketCandy),
        Entry(PoolID::RocketBullet, BulletTemplate::Build(), counts.rocketBullet),
        Entry(PoolID::BoxOneSpecialTaskCandy, CandyTemplates::BoxOneSpecialTaskCandy(look), counts.specialTask),
        Entry(PoolID::BoxDoubleSpecialTaskCandy, CandyTemplates::BoxDoubleSpecialTaskCandy(look), counts.specialTask),
        Entry(PoolID::BalloonOneSpecialTaskCandy, CandyTemplates::BalloonOneSpecialTaskCandy(look),
              counts.specialTask),
        Entry(PoolID::PlateSpecialTaskCandy, CandyTemplates::PlateSpecialTaskCandy(look), counts.specialTask),
    };
    return table;
}
