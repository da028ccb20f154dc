<CsoundSynthesizer>
<CsInstruments>
; The map passes a level.
#include "effect.inc"

Play "Mallet", 0, 0.05, 0, "C5"
Play "Puff", 0, 0.02, -10, "C7"
Once -17, 0.03
</CsInstruments>
</CsoundSynthesizer>
