/*
 * Ties the names used in scene data to the avatar's members: settings and parts as fields,
 * callable methods as hooks. Vureru::Describe is the entry point; it lists the avatar's own
 * settings itself and hands the same schema to four helpers for looks, effects, figure and sounds.
 * The two sound structs describe themselves, since they are values nested inside those fields. The
 * quoted strings are the contract with the data, so a member can be renamed freely while its
 * string has to stay.
 */
#include "avatar/vureru.h"

namespace game {
namespace {

// Nothing reads this object; constructing it during static initialisation is its whole effect. The
// order of such construction across source files is not fixed, so it must not depend on another
// file's globals.
const Registered<Vureru> types;

// A free function can name these members because VureruLooks is a public base. A private member of
// Vureru would have to be described inside Vureru::Describe instead.
void DescribeLooks(Schema<Vureru>& s) {
    s.Field("Normal", &Vureru::Normal).Required();
    s.Field("Electric", &Vureru::Electric).Required();
    s.Field("Fire", &Vureru::Fire).Required();
    s.Field("Information", &Vureru::Information).Required();
    s.Field("Super", &Vureru::Super).Required();
    s.Field("NormalTail", &Vureru::NormalTail).Required();
    s.Field("NormalTailSecond", &Vureru::NormalTailSecond).Required();
    s.Field("NormalShine", &Vureru::NormalShine).Required();
    s.Field("ElectricTail", &Vureru::ElectricTail).Required();
    s.Field("ElectricShine", &Vureru::ElectricShine).Required();
    s.Field("SuperShine", &Vureru::SuperShine).Required();
    s.Field("lensFlare", &Vureru::lensFlare).Required();
    s.Field("LensFlareAnimator", &Vureru::LensFlareAnimator).Required();
    // The references above are marked as required; the colours are plain values and are not.
    s.Field("NormalColor", &Vureru::NormalColor);
    s.Field("CrazyColor", &Vureru::CrazyColor);
    s.Field("NormFlareColor", &Vureru::NormFlareColor);
    s.Field("ElectroFlareColor", &Vureru::ElectroFlareColor);
    s.Field("SmallFlareColor", &Vureru::SmallFlareColor);
    s.Field("FireFlareColor", &Vureru::FireFlareColor);
    s.Field("SpeedFlareColor", &Vureru::SpeedFlareColor);
    s.Field("SuperFlareColor", &Vureru::SuperFlareColor);
}

// Unlike the other three groups, this one holds nothing but references, and every entry is
// required.
void DescribeEffects(Schema<Vureru>& s) {
    s.Field("Death", &Vureru::Death).Required();
    s.Field("DeathCircle", &Vureru::DeathCircle).Required();
    s.Field("InCenterShineIn", &Vureru::InCenterShineIn).Required();
    s.Field("InCenterShineOut", &Vureru::InCenterShineOut).Required();
    s.Field("RegularHitShine", &Vureru::RegularHitShine).Required();
    s.Field("IndestructibleHitShine", &Vureru::IndestructibleHitShine).Required();
    s.Field("ElectricHitShine", &Vureru::ElectricHitShine).Required();
    s.Field("HitlensFlare", &Vureru::HitlensFlare).Required();
    s.Field("HitlensFlareAnimator", &Vureru::HitlensFlareAnimator).Required();
    s.Field("CircleAnimation", &Vureru::CircleAnimation).Required();
    s.Field("Shield", &Vureru::Shield).Required();
    s.Field("Aim", &Vureru::Aim).Required();
    s.Field("AdrenalineExploding", &Vureru::AdrenalineExploding).Required();
}

void DescribeFigure(Schema<Vureru>& s) {
    s.Field("RedMan", &Vureru::RedMan).Required();
    s.Field("Man", &Vureru::Man).Required();
    s.Field("character", &Vureru::character).Required();
    s.Field("BlackBackMan", &Vureru::BlackBackMan).Required();
    s.Field("ManSpriteRenderer", &Vureru::ManSpriteRenderer).Required();
    s.Field("ManGlow", &Vureru::ManGlow).Required();
    s.Field("ManFootsGlow", &Vureru::ManFootsGlow).Required();
    // Pictures are assets rather than objects of the prefab, and carry no required mark.
    s.Field("NormalGlitchSprite", &Vureru::NormalGlitchSprite);
    s.Field("ElectroGlitchSprite", &Vureru::ElectroGlitchSprite);
    s.Field("SmallGlitchSprite", &Vureru::SmallGlitchSprite);
    s.Field("FireGlitchSprite", &Vureru::FireGlitchSprite);
    s.Field("CrazyGlitchSprite", &Vureru::CrazyGlitchSprite);
    s.Field("SuperGlitchSprite", &Vureru::SuperGlitchSprite);
    s.Field("YOffsetCore", &Vureru::YOffsetCore);
}

void DescribeSounds(Schema<Vureru>& s) {
    // The three sources must be present, but a clip entry may be left out: it then keeps an empty
    // list, volume 1 and no loop.
    s.Field("AS1", &Vureru::AS1).Required();
    s.Field("AS2", &Vureru::AS2).Required();
    s.Field("AS3", &Vureru::AS3).Required();
    s.Field("ClipStartInCenter", &Vureru::ClipStartInCenter);
    s.Field("ClipEndInCenter", &Vureru::ClipEndInCenter);
    s.Field("ClipStartWinHit", &Vureru::ClipStartWinHit);
    s.Field("ClipEndWinHit", &Vureru::ClipEndWinHit);
    s.Field("ClipStartSimpleHit", &Vureru::ClipStartSimpleHit);
    s.Field("ClipEndSimpleHit", &Vureru::ClipEndSimpleHit);
    s.Field("ClipStartSuperInCenter", &Vureru::ClipStartSuperInCenter);
    s.Field("ClipEndSuperInCenter", &Vureru::ClipEndSuperInCenter);
    s.Field("ClipExitSuperInCenter", &Vureru::ClipExitSuperInCenter);
    s.Field("ClipEnabledNormal", &Vureru::ClipEnabledNormal);
    s.Field("ClipEnabledElectric", &Vureru::ClipEnabledElectric);
    s.Field("ClipEnabledFire", &Vureru::ClipEnabledFire);
    // The key repeats the member's spelling, which differs from its neighbours; correcting the
    // string alone would cut off data that uses it.
    s.Field("ClipEnebledClone", &Vureru::ClipEnebledClone);
    s.Field("ClipEnabledInformation", &Vureru::ClipEnabledInformation);
    s.Field("ClipEnabledCrazy", &Vureru::ClipEnabledCrazy);
    s.Field("ClipEnabledSuper", &Vureru::ClipEnabledSuper);
    s.Field("ClipHitRegular", &Vureru::ClipHitRegular);
    s.Field("ClipHitStrengthened", &Vureru::ClipHitStrengthened);
    s.Field("ClipHitIndescructible", &Vureru::ClipHitIndescructible);
    s.Field("ClipHitReturnSecure", &Vureru::ClipHitReturnSecure);
    s.Field("ClipHitNonstandart", &Vureru::ClipHitNonstandart);
    s.Field("ClipHitCore", &Vureru::ClipHitCore);
    s.Field("ClipFinalHitCore", &Vureru::ClipFinalHitCore);
    s.Field("ClipElectricHit", &Vureru::ClipElectricHit);
    s.Field("ClipFireHit", &Vureru::ClipFireHit);
    s.Field("ClipInformationHit", &Vureru::ClipInformationHit);
    s.Field("ClipCrazyHit", &Vureru::ClipCrazyHit);
    s.Field("ClipSuperHit", &Vureru::ClipSuperHit);
    s.Field("ClipDiedOriginal", &Vureru::ClipDiedOriginal);
    s.Field("ClipDiedClone", &Vureru::ClipDiedClone);
}

}  // namespace

void VureruSounds::AudioPatchs::Describe(Schema<AudioPatchs>& s) {
    s.Field("NormalPitch", &AudioPatchs::NormalPitch);
    s.Field("SlowPitch", &AudioPatchs::SlowPitch);
}

void VureruSounds::AudioClipSlass::Describe(Schema<AudioClipSlass>& s) {
    s.Field("audioClips", &AudioClipSlass::audioClips);
    s.Field("Volume", &AudioClipSlass::Volume);
    s.Field("Loop", &AudioClipSlass::Loop);
    s.Field("AudioPatch", &AudioClipSlass::AudioPatch);
    // This repeats the key of the first field, so the two strings have to change together.
    s.Shorthand("audioClips");
}

void Vureru::Describe(Schema<Vureru>& s) {
    // Velocity() uses the body without checking for one, so the dependency is declared here.
    s.Needs<Body>();
    // Each of these three enums has a NamesOf list whose words stand in enumerator order: "Fire"
    // is the third word and the value 2. Add a new state at the same place in both.
    s.Field("BonusGlitch", &Vureru::BonusGlitch);
    s.Field("LaunchAndCrazyGlitch", &Vureru::LaunchAndCrazyGlitch);
    s.Field("ClassGlitch", &Vureru::ClassGlitch);
    // A starting value that others may replace: a SetGlitchHitInCenterDelay component left at its
    // default turns 0.6 into 1.2 on its first frame.
    s.Field("HitInCenterDelay", &Vureru::HitInCenterDelay);
    s.Field("TPGlitch", &Vureru::TPGlitch);
    s.Field("GravityDeltaVelocityKoef", &Vureru::GravityDeltaVelocityKoef);
    s.Field("MaxElectricCooldown", &Vureru::MaxElectricCooldown);
    s.Field("MaxBounsingCount", &Vureru::MaxBounsingCount);
    s.Field("BouncingDelay", &Vureru::BouncingDelay);
    s.Field("ZoomBouncingDelay", &Vureru::ZoomBouncingDelay);
    // The upper bound is exclusive, so the defaults 2 and 4 give 2 or 3. Keep the maximum above
    // the minimum, or no number is left to draw.
    s.Field("MinNextSimleHitCount", &Vureru::MinNextSimleHitCount);
    s.Field("MaxNextSimleHitCount", &Vureru::MaxNextSimleHitCount);
    s.Field("Capsule", &Vureru::Capsule).Required();
    // The key starts with a capital although the member does not.
    s.Field("FireTrigger", &Vureru::fireTrigger).Required();
    s.Field("BoxFireTriger", &Vureru::BoxFireTriger).Required();
    DescribeLooks(s);
    DescribeEffects(s);
    DescribeFigure(s);
    DescribeSounds(s);

    s.Hook("SetGlitchTP", &Vureru::SetGlitchTP);
    s.Hook("SetHitInCenterDelay", &Vureru::SetHitInCenterDelay);
    s.Hook("DisableGlitchShield", &Vureru::DisableGlitchShield);
    s.Hook("HitrdLaser", &Vureru::HitrdLaser);
    s.Hook("DestroyByLaserHited", &Vureru::DestroyByLaserHited);
    // This routine and the next are private; they can be named here because Describe is itself a
    // member of Vureru.
    s.Hook("DisableGlitch", &Vureru::DisableGlitch);
    s.Hook("SetLaunchAndCrazy", &Vureru::SetLaunchAndCrazy);
    // Scene data may call these two; neither does anything.
    s.Hook("A", [](Vureru&, bool) {});
    s.Hook("CloneGlitch", [](Vureru&, int) {});
}

}  // namespace game
