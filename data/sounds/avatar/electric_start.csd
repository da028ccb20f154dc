<CsoundSynthesizer>
<CsInstruments>
; Electric begins.
#include "effect.inc"

Play "Crackle", 0, 0.5, -2, "A6>A7"
Play "Chip", 0, 0.14, -3, "A4 E5 A5 E6", 0.05
Play "Swell", 0, 0.3, -8, "A2>A3"
Once -7, 0.3
</CsInstruments>
</CsoundSynthesizer>
