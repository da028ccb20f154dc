<CsoundSynthesizer>
<CsInstruments>
; The shield rises.
#include "effect.inc"

Play "Flute", 0, 0.4, 0, "C4>C5 G4>G5"
Play "Glass", 0.2, 0.5, -3, "G5"
Once -9, 0.45
</CsInstruments>
</CsoundSynthesizer>
