<CsoundSynthesizer>
<CsInstruments>
; The Vureru speaks.
#include "effect.inc"

Play "Chip", 0, 0.07, 0, "G5 D6>E6", 0.06
Once -14, 0.15
</CsInstruments>
</CsoundSynthesizer>
