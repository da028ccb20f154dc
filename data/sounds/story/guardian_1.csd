<CsoundSynthesizer>
<CsInstruments>
; A guardian speaks: low and throaty.
#include "effect.inc"

Play "Choir", 0, 0.18, 0, "A2 C3", 0.11
Play "Metal", 0, 0.2, -12, "A3"
Once -12, 0.35
</CsInstruments>
</CsoundSynthesizer>
