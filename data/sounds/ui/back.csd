<CsoundSynthesizer>
<CsInstruments>
; Going back.
#include "effect.inc"

Play "Mallet", 0, 0.1, 0, "D5 A4", 0.05
Once -13, 0.1
</CsInstruments>
</CsoundSynthesizer>
