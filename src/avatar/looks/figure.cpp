// The figure that appears beside the avatar on the big shots, to throw it at the core. Its art faces right,
// with the throwing hand at its pivot.

#include "avatar/vureru.h"

namespace game {
namespace {

// The camera closes in on a win hit, so there the figure and the glows are smaller.
constexpr float kWinHitSize = 1, kSimpleHitSize = 2;
constexpr float kCloseShine = 0.2f, kCloseCharge = 0.25f;
constexpr float kWideShine = 1, kTightShine = 0.6f;

struct Stance {
    Vec3 angles, scale;
    float z;
};
constexpr Stance kRightOfCore{{0, 180, -31.601f}, {0.5f, 0.5f, 0.5f}, 0};
constexpr Stance kLeftOfCore{{0, 0, 210.49f}, {0.5f, -0.5f, 0.5f}, -0.038f};

// How far it leans back from throwing downward, when level with the core and when below it.
constexpr float kLevelLean = 22, kLowLean = 60;

}  // namespace

void Vureru::ShowMan(bool ShowForWinHit) {
    if (ShowForWinHit) NormalTailSecond->Stop();
    SizeShines(ShowForWinHit);
    BlackBackMan->SetActive(ShowForWinHit);
    PoseMan(ShowForWinHit ? kWinHitSize : kSimpleHitSize);
    DressMan();
    Man->SetActive(true);
}

// A haze whose look has been taken off, as at every death, is fading where it was left and must not start
// again there.
void Vureru::HideMan() {
    if (WornLook == BonusesGlitch::Non) NormalTailSecond->Play();
    SizeShines(false);
    Man->SetActive(false);
}

void Vureru::SizeShines(bool small) {
    InCenterShineIn->size = small ? kCloseCharge : kTightShine;
    SuperShine->size = small ? kCloseShine : kTightShine;
    NormalShine->size = ElectricTail->size = ElectricShine->size = small ? kCloseShine : kWideShine;
}

void Vureru::PoseMan(float size) {
    const Vec2 fromCore = Vec2(Self().Position()) - Vec2(0, YOffsetCore);
    const float side = fromCore.x > 0 ? 1 : -1;
    const Stance& stance = side > 0 ? kRightOfCore : kLeftOfCore;
    character->SetLocalPosition(Flat(character->LocalPosition(), stance.z));
    character->SetLocalEuler(stance.angles);
    character->SetLocalScale(stance.scale);

    const bool level = 2 * std::abs(fromCore.y) < std::abs(fromCore.x);
    const float lean = level ? kLevelLean : fromCore.y > 0 ? 0 : kLowLean;
    Man->SetLocalScale(Vec3(side, 1, 1) * size);
    Man->SetRotation(AboutZ(-side * lean));
}

void Vureru::DressMan() {
    ManGlow->color = ManFootsGlow->color = BrightColorOf(BonusGlitch).WithAlpha(ManGlow->color.a);
    Asset<Picture>& picture = ManSpriteRenderer->picture;
    switch (BonusGlitch) {
        case BonusesGlitch::Non:
            if (IsLaunched()) picture = IsCrazy() ? CrazyGlitchSprite : NormalGlitchSprite;
            break;
        case BonusesGlitch::Electric: picture = ElectroGlitchSprite; break;
        case BonusesGlitch::Fire: picture = FireGlitchSprite; break;
        case BonusesGlitch::Information: picture = SmallGlitchSprite; break;
        case BonusesGlitch::Super: picture = SuperGlitchSprite; break;
        default: break;
    }
}

}  // namespace game
