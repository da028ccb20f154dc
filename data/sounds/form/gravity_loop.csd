<CsoundSynthesizer>
<CsInstruments>
; Loop: a gravity well or black hole.
#include "effect.inc"

Play "Hum", 0, 2, 0, "A1"
Play "Hum", 0, 2, -3, "E2"
Play "Whoosh", 0, 2, -5, "A4>A3 A4>A3", 1
Looped -16, 2
</CsInstruments>
</CsoundSynthesizer>
