<CsoundSynthesizer>
<CsInstruments>
; The wire meets its socket.
#include "effect.inc"

Play "Crackle", 0, 0.16, -3, "A7"
Play "Tom", 0.08, 0.15, -2, "A3"
Play "Flute", 0.08, 0.5, -2, "A3>A4"
Play "Bell", 0.15, 0.7, -2, "A5 E6", 0.08
Once -7, 0.5
</CsInstruments>
</CsoundSynthesizer>
