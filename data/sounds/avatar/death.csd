<CsoundSynthesizer>
<CsInstruments>
; The avatar dies.
#include "effect.inc"

Play "Boom", 0, 0.6, 0, "E3>A1"
Play "Zap", 0, 0.55, -3, "A5>A2"
Play "Glass", 0.03, 0.3, -8, "E6 C6 A5 E5 C5", 0.06
Once -5, 0.55
</CsInstruments>
</CsoundSynthesizer>
