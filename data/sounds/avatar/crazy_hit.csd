<CsoundSynthesizer>
<CsInstruments>
; A module breaks in Crazy.
#include "effect.inc"

Play "Zap", 0, 0.12, 0, "D5>D6"
Play "Mallet", 0.03, 0.16, -2, "G5"
Play "Puff", 0, 0.07, -8, "A6"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
