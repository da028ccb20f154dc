<CsoundSynthesizer>
<CsInstruments>
; The super strike loads.
#include "effect.inc"

Play "Swell", 0, 1.4, 0, "A2>A4 E3>E5"
Play "Rise", 0, 1.4, -6, "A7"
Play "Tone", 0, 0.12, -9, "A4 C5 D5 E5 G5 A5 C6 D6", 0.16
Once -8, 0.3
</CsInstruments>
</CsoundSynthesizer>
