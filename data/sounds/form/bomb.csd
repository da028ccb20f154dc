<CsoundSynthesizer>
<CsInstruments>
; A module explodes.
#include "effect.inc"

Play "Boom", 0, 0.8, 0, "E3>E1"
Play "Puff", 0, 0.35, -4, "E6>E4"
Play "Crackle", 0.05, 0.5, -13, "A5"
Once -4, 0.5
</CsInstruments>
</CsoundSynthesizer>
