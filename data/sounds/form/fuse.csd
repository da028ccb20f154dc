<CsoundSynthesizer>
<CsInstruments>
; A bomb is about to go off.
#include "effect.inc"

Play "Chip", 0, 0.06, 0, "E6 E6 E6 A6", 0.11
Play "Crackle", 0, 0.45, -12, "E7"
Once -11, 0.1
</CsInstruments>
</CsoundSynthesizer>
