<CsoundSynthesizer>
<CsInstruments>
; A right answer.
#include "effect.inc"

Play "Bell", 0, 0.5, 0, "C5 G5 C6", 0.09
Once -8, 0.5
</CsInstruments>
</CsoundSynthesizer>
