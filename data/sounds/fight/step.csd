<CsoundSynthesizer>
<CsInstruments>
; A step along the ring.
#include "effect.inc"

Play "Pluck", 0, 0.09, 0, "A4"
Play "Puff", 0, 0.05, -8, "A6>E7"
Once -13, 0.08
</CsInstruments>
</CsoundSynthesizer>
