<CsoundSynthesizer>
<CsInstruments>
; A hidden module shows itself.
#include "effect.inc"

Play "Flute", 0, 0.25, 0, "G5"
Play "Rise", 0, 0.18, -8, "G6"
Once -14, 0.4
</CsInstruments>
</CsoundSynthesizer>
