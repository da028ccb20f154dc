<CsoundSynthesizer>
<CsInstruments>
; A laser is about to fire.
#include "effect.inc"

Play "Swell", 0, 0.9, 0, "E3>E5"
Play "Swell", 0, 0.9, -7, "A3>A5"
Play "Crackle", 0.4, 0.5, -17, "E7"
Once -11, 0.15
</CsInstruments>
</CsoundSynthesizer>
