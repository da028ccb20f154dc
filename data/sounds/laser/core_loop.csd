<CsoundSynthesizer>
<CsInstruments>
; Loop: a beam holds the core.
#include "effect.inc"

Play "Hum", 0, 2, 0, "A3"
Play "Hum", 0, 2, -4, "E4"
Play "Hum", 0, 2, -9, "A4"
Play "Glass", 0.1, 0.4, -13, "A5 E6 A6 E6", 0.5
Looped -15, 2
</CsInstruments>
</CsoundSynthesizer>
