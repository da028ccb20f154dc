<CsoundSynthesizer>
<CsInstruments>
; The in-centre shot flies.
#include "effect.inc"

Play "Zap", 0, 0.3, 0, "E6>E3"
Play "Tom", 0, 0.2, -2, "A2"
Play "Puff", 0, 0.3, -5, "E7>E5"
Once -5, 0.3
</CsInstruments>
</CsoundSynthesizer>
