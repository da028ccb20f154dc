<CsoundSynthesizer>
<CsInstruments>
; A slice of the puzzle turns.
#include "effect.inc"

Play "Mallet", 0, 0.05, -4, "D4 E4 G4 A4", 0.045
Play "Whoosh", 0, 0.22, -7, "A5>E6"
Play "Tom", 0.2, 0.12, 0, "D3"
Once -9, 0.15
</CsInstruments>
</CsoundSynthesizer>
