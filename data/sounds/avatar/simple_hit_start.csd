<CsoundSynthesizer>
<CsInstruments>
; Slow motion before a plain core hit.
#include "effect.inc"

Play "Tom", 0, 0.3, 0, "D3"
Play "Swell", 0, 0.7, -4, "D3 A3"
Play "Rise", 0, 0.7, -9, "A6"
Once -8, 0.4
</CsInstruments>
</CsoundSynthesizer>
