<CsoundSynthesizer>
<CsInstruments>
; Loop: the form turns.
#include "effect.inc"

Play "Hum", 0, 2, 0, "A2"
Play "Hum", 0, 2, -8, "E3"
Play "Whoosh", 0, 2, -11, "A5 A5", 1
Play "Mallet", 0.06, 0.06, -15, "A4 E4 A4 E4 A4 E4 A4 E4 A4 E4 A4 E4 A4 E4 A4 E4", 0.125
Looped -14, 2
</CsInstruments>
</CsoundSynthesizer>
