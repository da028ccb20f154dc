<CsoundSynthesizer>
<CsInstruments>
; Super begins.
#include "effect.inc"

Play "Brass", 0, 0.6, 0, "A3 E4 A4 E5", 0.04
Play "Boom", 0, 0.5, 0, "A2>A1"
Play "Bell", 0.16, 0.7, -4, "A5"
Once -5, 0.55
</CsInstruments>
</CsoundSynthesizer>
