<CsoundSynthesizer>
<CsInstruments>
; The Angel speaks.
#include "effect.inc"

Play "Flute", 0, 0.18, 0, "D5 E5 A5", 0.08
Play "Glass", 0, 0.3, -12, "D6"
Once -14, 0.5
</CsInstruments>
</CsoundSynthesizer>
