/*
 * Gives special candies their own entrance and passes their explosion on to the move controller,
 * each time after the base class has done its part.
 */
#include "board/SpecialCandyObject.h"

#include "board/GameClassesReferences.h"
#include "board/ISpecialCandyExplosion.h"
#include "framework/events/EventTypes.h"

void SpecialCandyObject::SetCandy(::Node& targetNode, float, ::CandyObjectType newCandyType) {
    // The caller's delay is ignored: 0.2 s goes to the base instead.
    BaseCandyObject::SetCandy(targetNode, 0.2f, newCandyType);
    TeleportNode();
    PunchAnim(1.0f, 0.35f, 6, 0.2f);
    Raise(Zu::Managers::Events::EventTypes::FormedSpecialCandy);
}

void SpecialCandyObject::ExplosionCandy() {
    BaseCandyObject::ExplosionCandy();
    const GameClassesReferences* refs = GameClassesReferences::Instance();
    if (refs && refs->BoardSpecialCandyMoveController)
        refs->BoardSpecialCandyMoveController->ExplosionSpecialCandy(CandyObjectType, Node());
}
