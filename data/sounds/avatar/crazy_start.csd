<CsoundSynthesizer>
<CsInstruments>
; Crazy begins.
#include "effect.inc"

Play "Zap", 0, 0.13, 0, "A4>E5 G5>C5 D5>A5 C6>E5 G5>E6", 0.07
Play "Growl", 0, 0.45, -5, "A2>A3"
Once -11, 0.3
</CsInstruments>
</CsoundSynthesizer>
