<CsoundSynthesizer>
<CsInstruments>
; The Angel speaks.
#include "effect.inc"

Play "Flute", 0, 0.2, 0, "A5 E5", 0.1
Play "Glass", 0, 0.3, -12, "A6"
Once -14, 0.5
</CsInstruments>
</CsoundSynthesizer>
