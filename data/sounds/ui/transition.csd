<CsoundSynthesizer>
<CsInstruments>
; One scene gives way to the next.
#include "effect.inc"

Play "Whoosh", 0, 0.7, 0, "A4>A6"
Play "Pad", 0, 0.7, -4, "A3 E4"
Once -13, 0.5
</CsInstruments>
</CsoundSynthesizer>
