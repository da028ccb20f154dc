<CsoundSynthesizer>
<CsInstruments>
; Information begins.
#include "effect.inc"

Play "Chip", 0, 0.07, 0, "C6 G5 E6 A5 G6 D6 A6", 0.045
Play "Flute", 0, 0.45, -6, "C5"
Once -9, 0.3
</CsInstruments>
</CsoundSynthesizer>
