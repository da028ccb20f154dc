<CsoundSynthesizer>
<CsInstruments>
; The picture or a voice breaks up.
#include "effect.inc"

Play "Chip", 0, 0.04, 0, "A6 D3 G5 A2 E6 C4 A5", 0.035
Play "Crackle", 0, 0.28, -4, "E6"
Once -11, 0.1
</CsInstruments>
</CsoundSynthesizer>
