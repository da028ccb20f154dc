<CsoundSynthesizer>
<CsInstruments>
; The avatar is burnt by a laser.
#include "effect.inc"

Play "Crackle", 0, 0.55, -1, "A7>A5"
Play "Growl", 0, 0.5, -2, "A4>A1"
Play "Boom", 0, 0.45, -2, "A2>A1"
Once -5, 0.5
</CsInstruments>
</CsoundSynthesizer>
