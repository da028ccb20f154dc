<CsoundSynthesizer>
<CsInstruments>
; The core is hacked.
#include "effect.inc"

Play "Bell", 0, 0.7, 0, "G4 C5 E5 G5", 0.1
Play "Bell", 0.45, 1.4, 0, "C6 E6"
Play "Brass", 0.45, 1.1, -4, "C3 G3 E4 C5"
Play "Tom", 0.45, 0.4, 0, "C3"
Once -5, 0.8
</CsInstruments>
</CsoundSynthesizer>
