<CsoundSynthesizer>
<CsInstruments>
; A wrong answer.
#include "effect.inc"

Play "Brass", 0, 0.24, 0, "Eb3 D3>C3", 0.2
Play "Metal", 0, 0.3, -7, "A2"
Once -9, 0.3
</CsInstruments>
</CsoundSynthesizer>
