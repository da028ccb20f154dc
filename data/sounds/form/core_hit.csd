<CsoundSynthesizer>
<CsInstruments>
; The core loses a life.
#include "effect.inc"

Play "Boom", 0, 0.55, 0, "D3>A1"
Play "Metal", 0, 0.7, -5, "A3"
Play "Bell", 0, 0.8, -5, "E5 A5"
Once -4, 0.55
</CsInstruments>
</CsoundSynthesizer>
