<CsoundSynthesizer>
<CsInstruments>
; A return-secure module.
#include "effect.inc"

Play "Chip", 0, 0.12, 0, "E5 A4 E5", 0.05
Play "Tone", 0, 0.25, -5, "A3>A4"
Once -6, 0.25
</CsInstruments>
</CsoundSynthesizer>
