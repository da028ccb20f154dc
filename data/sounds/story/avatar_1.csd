<CsoundSynthesizer>
<CsInstruments>
; The Vureru speaks: quick and bright.
#include "effect.inc"

Play "Chip", 0, 0.07, 0, "A5 C6", 0.055
Once -14, 0.15
</CsInstruments>
</CsoundSynthesizer>
