<CsoundSynthesizer>
<CsInstruments>
; A dull clank off what cannot break.
#include "effect.inc"

Play "Metal", 0, 0.2, 0, "A3"
Play "Tom", 0, 0.12, -3, "A2"
Once -6, 0.15
</CsInstruments>
</CsoundSynthesizer>
