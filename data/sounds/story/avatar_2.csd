<CsoundSynthesizer>
<CsInstruments>
; The Vureru speaks.
#include "effect.inc"

Play "Chip", 0, 0.07, 0, "D6 A5 C6", 0.05
Once -14, 0.15
</CsInstruments>
</CsoundSynthesizer>
