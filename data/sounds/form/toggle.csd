<CsoundSynthesizer>
<CsInstruments>
; A switch or activator flips.
#include "effect.inc"

Play "Chip", 0, 0.08, 0, "D5 A5", 0.06
Play "Puff", 0, 0.025, -4, "A6 E6", 0.06
Once -9, 0.15
</CsInstruments>
</CsoundSynthesizer>
