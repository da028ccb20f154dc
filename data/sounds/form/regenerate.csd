<CsoundSynthesizer>
<CsInstruments>
; A module grows back.
#include "effect.inc"

Play "Tone", 0, 0.14, 0, "A4>C5 D5>E5 G5>A5", 0.05
Play "Rise", 0, 0.2, -14, "A6"
Once -14, 0.3
</CsInstruments>
</CsoundSynthesizer>
