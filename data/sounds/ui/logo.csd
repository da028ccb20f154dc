<CsoundSynthesizer>
<CsInstruments>
; The logo.
#include "effect.inc"

Play "Swell", 0, 0.8, -5, "A2 E3 A3"
Play "Rise", 0, 0.8, -11, "A7"
Play "Boom", 0.76, 1.2, -3, "A2>A1"
Play "Bell", 0.76, 1.3, -2, "A4 E5 G5 A5", 0.19
Play "Choir", 0.76, 2, -6, "A3 E4 C5"
Once -6, 1
</CsInstruments>
</CsoundSynthesizer>
