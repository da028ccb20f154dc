<CsoundSynthesizer>
<CsInstruments>
; A challenge key is earned.
#include "effect.inc"

Play "Bell", 0, 0.7, 0, "E5 A5 E6", 0.07
Play "Tom", 0, 0.15, -5, "A3"
Play "Glass", 0.2, 0.5, -10, "A6"
Once -7, 0.55
</CsInstruments>
</CsoundSynthesizer>
