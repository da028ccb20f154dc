<CsoundSynthesizer>
<CsInstruments>
; A die rolls and settles.
#include "effect.inc"

Play "Mallet", 0, 0.06, -3, "E5 A5 D5 G5", 0.05
Play "Mallet", 0.23, 0.08, -2, "C5 E5", 0.1
Play "Mallet", 0.47, 0.25, 0, "A5"
Once -9, 0.15
</CsInstruments>
</CsoundSynthesizer>
