<CsoundSynthesizer>
<CsInstruments>
; A guardian speaks.
#include "effect.inc"

Play "Choir", 0, 0.15, 0, "G2 E3 D3", 0.09
Play "Metal", 0, 0.2, -12, "G3"
Once -12, 0.35
</CsInstruments>
</CsoundSynthesizer>
