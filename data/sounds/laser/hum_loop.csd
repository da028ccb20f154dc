<CsoundSynthesizer>
<CsInstruments>
; Loop: a live beam.
#include "effect.inc"

Play "Hum", 0, 2, 0, "E2"
Play "Hum", 0, 2, -3, "E3"
Play "Hum", 0, 2, -13, "E5"
Play "Whoosh", 0, 2, -21, "E7 E7", 1
Looped -18, 2
</CsInstruments>
</CsoundSynthesizer>
