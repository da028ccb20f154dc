<CsoundSynthesizer>
<CsInstruments>
; The winning hit flies.
#include "effect.inc"

Play "Zap", 0, 0.45, 0, "A6>A3"
Play "Boom", 0, 0.5, -2, "E3>A1"
Play "Puff", 0, 0.5, -5, "A7>A5"
Once -4, 0.5
</CsInstruments>
</CsoundSynthesizer>
