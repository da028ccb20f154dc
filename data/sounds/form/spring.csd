<CsoundSynthesizer>
<CsInstruments>
; A spring throws the avatar.
#include "effect.inc"

Play "Zap", 0, 0.12, 0, "A3>A4"
Play "Tone", 0.06, 0.1, -2, "E4>A5 A4>A5 E5>A5", 0.055
Play "Tom", 0, 0.1, -4, "E3"
Once -7, 0.2
</CsInstruments>
</CsoundSynthesizer>
