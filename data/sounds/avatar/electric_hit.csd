<CsoundSynthesizer>
<CsInstruments>
; An electric discharge.
#include "effect.inc"

Play "Crackle", 0, 0.24, 0, "E7>A6"
Play "Zap", 0, 0.14, -3, "A6>A4"
Play "Chip", 0, 0.15, -8, "A2"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
