/*
 * Switches the slow-motion figure on and off and sizes the two glows with it, both through
 * SizeShines, so that hiding the figure leaves the glows at their wide sizes whichever hit it was
 * shown for.
 */
#include "bossfight/fight_avatar.h"

namespace game {
namespace {

constexpr float kWinFigureSize = 1, kWideFigureSize = 2;
constexpr float kSmallGlow = 0.5f, kWideCharge = 0.6f, kWideShine = 1;

}  // namespace

void FightAvatar::Describe(Schema<FightAvatar>& s) {
    s.Field("Man", &FightAvatar::Man).Required();
    s.Field("BlackBackMan", &FightAvatar::BlackBackMan).Required();
    s.Field("ShineOut", &FightAvatar::ShineOut).Required();
    s.Field("Death", &FightAvatar::Death).Required();
    s.Field("NormalShine", &FightAvatar::NormalShine).Required();
    s.Field("InCenterShineInParticleSystem", &FightAvatar::InCenterShineInParticleSystem).Required();
    s.Field("playSound", &FightAvatar::playSound).Required();
}

void FightAvatar::ShowFigure(bool forWinHit, bool mirrored) {
    SizeShines(forWinHit);
    BlackBackMan->SetActive(forWinHit);
    // Mirroring negates x alone: a mirrored figure is scaled (-2, 2, 2) for a wide shot and (-1,
    // 1, 1) for a win hit.
    Man->SetLocalScale(Vec3(mirrored ? -1 : 1, 1, 1) * (forWinHit ? kWinFigureSize : kWideFigureSize));
    Man->SetActive(true);
}

void FightAvatar::HideFigure() {
    SizeShines(false);
    Man->SetActive(false);
}

void FightAvatar::SizeShines(bool small) {
    InCenterShineInParticleSystem->size = small ? kSmallGlow : kWideCharge;
    NormalShine->size = small ? kSmallGlow : kWideShine;
}

}  // namespace game
