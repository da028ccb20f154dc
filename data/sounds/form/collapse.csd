<CsoundSynthesizer>
<CsInstruments>
; The whole form comes down.
#include "effect.inc"

Play "Boom", 0, 1.1, 0, "A2>A0"
Play "Crackle", 0.05, 1, -8, "A6>A4"
Play "Mallet", 0.05, 0.25, -8, "A6 E6 G6 C6 D6 A5 E5 G5 C5 A4", 0.075
Once -5, 0.65
</CsInstruments>
</CsoundSynthesizer>
