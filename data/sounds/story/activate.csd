<CsoundSynthesizer>
<CsInstruments>
; A guardian or a device wakes.
#include "effect.inc"

Play "Swell", 0, 0.55, 0, "A2 E3"
Play "Tom", 0.5, 0.35, 0, "A2"
Play "Glass", 0.5, 0.9, -2, "A4 E5"
Once -7, 0.7
</CsInstruments>
</CsoundSynthesizer>
