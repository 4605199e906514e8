/*
 * Keeps a cell's candy, its chessboard orientation and its matched pulse. Explosion and merge both
 * clear the cell through EmptyTheNode, which also schedules the end of the pulse, so a cleared
 * cell settles back to rest scale by itself.
 */
#include "board/Node.h"

#include "board/BaseCandyObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr glm::vec3 kRestScale{1.0f};

}  // namespace

void Node::CreateNode(int xIndex, int yIndex) {
    XIndex = xIndex;
    YIndex = yIndex;
    CheckMeshInfo();
    EmptyNode = true;
}

// Row 0, column 0 sums to 0 and turns by -90 degrees; row 0, column 1 sums to 1 and stays at 0.
void Node::CheckMeshInfo() { SetMeshInfo((XIndex + YIndex) % 2 != 0); }

void Node::SetMeshInfo(bool rightLook) {
    MeshEulerInfo = rightLook ? glm::vec3(0.0f) : glm::vec3(0.0f, -90.0f, 0.0f);
    if (MeshInfo) MeshInfo->SetLocalEulerAngles(MeshEulerInfo);
}

void Node::SetCandyObject(BaseCandyObject* newCandyObject) {
    CandyObject = newCandyObject;
    EmptyNode = false;
}

CandyObjectType Node::GetCandyObjectType() const {
    const BaseCandyObject* candy = CandyObject.Get();
    return candy ? candy->GetCandyObjectType() : CandyObjectType::None;
}

void Node::NodeExplosion(int damage) {
    BaseCandyObject* candy = CandyObject.Get();
    if (EmptyNode || !candy) return;
    if (candy->TakeDamage(damage)) EmptyTheNode();
}

void Node::NodeMerge(Node& targetNode) {
    BaseCandyObject* candy = CandyObject.Get();
    if (EmptyNode || !candy) return;
    candy->MergeCandyAndClose(targetNode);
    // Also runs when targetNode is this node, so the merge target does not keep its old candy.
    EmptyTheNode();
}

void Node::EmptyTheNode() {
    EmptyNode = true;
    CandyObject = nullptr;
    NodeEndMatchedAction();
}

void Node::NodeMatchedAction() {
    if (MatchedNode) return;
    MatchedNode = true;
    // A rematch within the 0.1 s wait cancels the pending end, which would otherwise stop the new
    // pulse.
    waitDisposable.Dispose();
    matchTween.Kill();
    matchTween = Engine::Tweens::Scale(transform(), kRestScale, 0.05f)
                     .SetEase(Engine::Ease::InOutSine)
                     .OnComplete([this] { MatchedAnimationStart(); });
}

void Node::MatchedAnimationStart() {
    // Each punch starts the next on completion, so the pulse repeats until matchTween is killed.
    matchTween = Engine::Tweens::PunchScale(transform(), glm::vec3(0.1f), 0.25f, 6, 0.5f)
                     .OnComplete([this] { MatchedAnimationStart(); });
}

void Node::NodeEndMatchedAction() {
    if (!MatchedNode) return;
    MatchedNode = false;
    waitDisposable.Dispose();
    waitDisposable = Engine::Rx::Timer(0.1, *this, [this] { MatchedAnimationEnd(); });
}

void Node::MatchedAnimationEnd() {
    matchTween.Kill();
    // The killed punch may have stopped at an in-between scale, hence the ease back to rest.
    matchTween = Engine::Tweens::Scale(transform(), kRestScale, 0.25f).SetEase(Engine::Ease::InOutSine);
}
