<CsoundSynthesizer>
<CsInstruments>
; Berserk begins.
#include "effect.inc"

Play "Growl", 0, 0.8, 0, "E2>A2 E3>A3"
Play "Tom", 0, 0.25, -1, "A2 A2 E3", 0.13
Play "Rise", 0, 0.6, -7, "A6"
Play "Brass", 0.3, 0.55, -4, "A4 E5"
Once -5, 0.45
</CsInstruments>
</CsoundSynthesizer>
