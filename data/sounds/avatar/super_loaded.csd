<CsoundSynthesizer>
<CsInstruments>
; The super strike is loaded.
#include "effect.inc"

Play "Bell", 0, 0.8, 0, "A5 E6"
Play "Brass", 0, 0.35, -2, "A3 E4"
Play "Tom", 0, 0.2, -2, "A2"
Once -6, 0.55
</CsInstruments>
</CsoundSynthesizer>
