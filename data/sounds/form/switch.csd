<CsoundSynthesizer>
<CsInstruments>
; The next form moves in.
#include "effect.inc"

Play "Whoosh", 0, 0.55, 0, "A4>A6"
Play "Pluck", 0.1, 0.25, -3, "A3 D4 E4 A4", 0.09
Play "Tom", 0.45, 0.2, -2, "A2"
Once -8, 0.4
</CsInstruments>
</CsoundSynthesizer>
