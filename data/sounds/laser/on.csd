<CsoundSynthesizer>
<CsInstruments>
; A beam lights.
#include "effect.inc"

Play "Growl", 0, 0.2, 0, "E2>E3"
Play "Zap", 0, 0.14, -4, "E4>E6"
Once -10, 0.15
</CsInstruments>
</CsoundSynthesizer>
