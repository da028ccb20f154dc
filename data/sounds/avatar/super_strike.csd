<CsoundSynthesizer>
<CsInstruments>
; The super strike lands.
#include "effect.inc"

Play "Boom", 0, 1, 2, "A2>A0"
Play "Zap", 0, 0.5, -3, "A6>A2"
Play "Metal", 0, 0.8, -7, "A3"
Play "Puff", 0, 0.7, -6, "A7>A5"
Once -4, 0.7
</CsInstruments>
</CsoundSynthesizer>
