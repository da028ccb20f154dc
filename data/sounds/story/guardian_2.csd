<CsoundSynthesizer>
<CsInstruments>
; A guardian speaks.
#include "effect.inc"

Play "Choir", 0, 0.18, 0, "D3 C3>A2", 0.11
Play "Metal", 0, 0.2, -12, "D4"
Once -12, 0.35
</CsInstruments>
</CsoundSynthesizer>
