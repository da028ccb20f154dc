<CsoundSynthesizer>
<CsInstruments>
; The avatar leaves the pad.
#include "effect.inc"

Play "Zap", 0, 0.28, -3, "A3>A5"
Play "Puff", 0, 0.3, -5, "A5>A7"
Play "Tom", 0, 0.15, -3, "A2"
Play "Bell", 0.05, 0.35, -9, "E6"
Once -6, 0.3
</CsInstruments>
</CsoundSynthesizer>
