<CsoundSynthesizer>
<CsInstruments>
; Slow motion before the winning hit.
#include "effect.inc"

Play "Boom", 0, 0.7, -2, "A2>A1"
Play "Swell", 0, 1, -4, "A3 E4 A4"
Play "Rise", 0, 1, -8, "E7"
Once -6, 0.6
</CsInstruments>
</CsoundSynthesizer>
