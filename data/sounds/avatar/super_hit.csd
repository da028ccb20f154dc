<CsoundSynthesizer>
<CsInstruments>
; Super ploughs through a module.
#include "effect.inc"

Play "Boom", 0, 0.3, 0, "A3>A1"
Play "Metal", 0, 0.25, -5, "E4"
Play "Puff", 0, 0.15, -6, "E7>E6"
Once -5, 0.3
</CsInstruments>
</CsoundSynthesizer>
