<CsoundSynthesizer>
<CsInstruments>
; The boss enters its next phase.
#include "effect.inc"

Play "Rise", 0, 0.45, -4, "A6"
Play "Boom", 0.42, 1, 1, "A2>A0"
Play "Brass", 0.42, 1, -2, "A2 E3 A3 D4"
Play "Metal", 0.42, 1, -7, "A3"
Once -5, 0.7
</CsInstruments>
</CsoundSynthesizer>
