// The pool of hit effects an ability lends to the targets it hits.
#include "combat/Ability.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"

namespace ab {

GameObject* Ability::MakeHitFx() {
    GameObject* fx = hitFx->Instantiate(engine(), &transform());
    hitFxLocalPosition_ = fx->transform().localPosition();
    fx->SetActive(false);
    return fx;
}

void Ability::CreatePool() {
    if (!hitFx || !hitFxPool.empty() || !lentHitFx_.empty()) return;
    for (int i = 0; i < kHitFxPoolSize; ++i)
        hitFxPool.push_back(MakeHitFx());
}

bool Ability::ShowHitFx(Transform& target) {
    // Dropping effects whose pooled copy was destroyed keeps the pool honest.
    while (!hitFxPool.empty() && !hitFxPool.front())
        hitFxPool.erase(hitFxPool.begin());
    if (hitFxPool.empty()) return false;
    const Camera* cam = Camera::Main(engine());
    if (!cam) return false;
    const Vec3 v = cam->WorldToViewportPoint(target.position());
    if (!(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)) return false;

    GameObject* fx = hitFxPool.front().get();
    hitFxPool.erase(hitFxPool.begin());
    fx->transform().SetParent(&target, false);
    fx->transform().SetLocalPosition(hitFxLocalPosition_);
    fx->transform().SetLocalRotation(Quat{1, 0, 0, 0});
    fx->SetActive(true);
    lentHitFx_.push_back(LentHitFx{fx, Time::timeAsDouble() + hitFxDuration});
    return true;
}

void Ability::ReturnDueHitFx() {
    for (size_t i = lentHitFx_.size(); i-- > 0;)
        if (Time::Reached(lentHitFx_[i].returnAt)) ReturnHitFx(i);
}

void Ability::ReturnHitFx(size_t index) {
    GameObject* fx = lentHitFx_[index].fx.get();
    lentHitFx_.erase(lentHitFx_.begin() + static_cast<std::ptrdiff_t>(index));
    // One removed with its target is replaced, so the pool keeps its size.
    if (!fx) {
        if (hitFx) hitFxPool.push_back(MakeHitFx());
        return;
    }
    fx->transform().SetParent(&transform(), false);
    fx->transform().SetLocalPosition(hitFxLocalPosition_);
    fx->transform().SetLocalRotation(Quat{1, 0, 0, 0});
    fx->SetActive(false);
    hitFxPool.push_back(fx);
}

void Ability::OnDestroy() {
    // Effects lent to targets are not in this subtree: they would stay on them for good.
    for (const LentHitFx& lent : lentHitFx_)
        if (GameObject* fx = lent.fx.get()) engine().Destroy(fx);
    lentHitFx_.clear();
    if (Player* p = dashing_.get()) EndDash(*p);
}

}  // namespace ab
