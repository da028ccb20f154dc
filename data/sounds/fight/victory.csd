<CsoundSynthesizer>
<CsInstruments>
; The boss falls.
#include "effect.inc"

Play "Boom", 0, 1, 0, "A2>A0"
Play "Brass", 0.15, 0.2, -2, "G3 C4 E4", 0.16
Play "Brass", 0.65, 1.4, -5, "C3 G3 E4 G4 C5"
Play "Bell", 0.65, 1.1, -5, "C5 E5 G5 C6 E6 G6", 0.09
Once -4, 0.9
</CsInstruments>
</CsoundSynthesizer>
