<CsoundSynthesizer>
<CsInstruments>
; The boss attacks.
#include "effect.inc"

Play "Growl", 0, 0.5, 0, "D3>D2"
Play "Zap", 0, 0.35, -3, "D6>D3"
Play "Boom", 0, 0.45, -2, "D3>D1"
Once -5, 0.35
</CsInstruments>
</CsoundSynthesizer>
