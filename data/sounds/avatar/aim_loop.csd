<CsoundSynthesizer>
<CsInstruments>
; Loop: the pad is held and aimed.
#include "effect.inc"

Play "Hum", 0, 2, 0, "A3"
Play "Hum", 0, 2, -7, "E4"
Play "Whoosh", 0, 2, -16, "A6 A6", 1
Looped -17, 2
</CsInstruments>
</CsoundSynthesizer>
