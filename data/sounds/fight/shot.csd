<CsoundSynthesizer>
<CsInstruments>
; The avatar shoots.
#include "effect.inc"

Play "Zap", 0, 0.17, 0, "A6>A4"
Play "Tom", 0, 0.09, -5, "E3"
Once -8, 0.2
</CsInstruments>
</CsoundSynthesizer>
