<CsoundSynthesizer>
<CsInstruments>
; A laser fires.
#include "effect.inc"

Play "Zap", 0, 0.3, 0, "E7>E4"
Play "Growl", 0, 0.4, -2, "E3>E2"
Play "Puff", 0, 0.2, -8, "A7>A6"
Once -6, 0.3
</CsInstruments>
</CsoundSynthesizer>
