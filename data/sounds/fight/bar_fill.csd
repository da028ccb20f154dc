<CsoundSynthesizer>
<CsInstruments>
; The boss's bar fills.
#include "effect.inc"

Play "Pluck", 0, 0.14, 0, "A2 C3 D3 E3 G3 A3 C4 D4 E4 G4 A4 C5 D5 E5 G5 A5", 0.065
Play "Rise", 0, 1.1, -13, "A6"
Once -11, 0.25
</CsInstruments>
</CsoundSynthesizer>
