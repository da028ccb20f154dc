<CsoundSynthesizer>
<CsInstruments>
; The Angel speaks: breath and glass.
#include "effect.inc"

Play "Flute", 0, 0.2, 0, "E5 G5", 0.1
Play "Glass", 0, 0.3, -12, "E6"
Once -14, 0.5
</CsInstruments>
</CsoundSynthesizer>
