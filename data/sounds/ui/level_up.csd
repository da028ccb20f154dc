<CsoundSynthesizer>
<CsInstruments>
; The player gains a level.
#include "effect.inc"

Play "Pluck", 0, 0.3, 0, "C4 E4 G4 C5 E5 G5", 0.06
Play "Bell", 0.38, 1, 0, "C6 G6"
Play "Brass", 0.38, 0.7, -5, "C4 G4 E5"
Once -6, 0.7
</CsInstruments>
</CsoundSynthesizer>
