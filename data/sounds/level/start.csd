<CsoundSynthesizer>
<CsInstruments>
; A level opens.
#include "effect.inc"

Play "Rise", 0, 0.35, -6, "A6"
Play "Keys", 0.3, 0.8, 0, "A3 E4 A4", 0.06
Once -10, 0.6
</CsInstruments>
</CsoundSynthesizer>
