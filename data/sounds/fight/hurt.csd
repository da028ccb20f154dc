<CsoundSynthesizer>
<CsInstruments>
; The avatar loses a life.
#include "effect.inc"

Play "Chip", 0, 0.16, -2, "E5>C5 C5>A4 A4>A3", 0.07
Play "Boom", 0, 0.4, 0, "A3>A1"
Play "Crackle", 0, 0.2, -7, "A6"
Once -5, 0.35
</CsInstruments>
</CsoundSynthesizer>
