<CsoundSynthesizer>
<CsInstruments>
; A strengthened module cracks.
#include "effect.inc"

Play "Pluck", 0, 0.2, 0, "D4 A4"
Play "Glass", 0.01, 0.25, -5, "D5"
Play "Crackle", 0, 0.08, -7, "A6"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
