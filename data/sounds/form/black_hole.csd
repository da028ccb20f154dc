<CsoundSynthesizer>
<CsInstruments>
; Something falls into a black hole.
#include "effect.inc"

Play "Lead", 0, 0.9, 0, "A4>A1 E4>E1"
Play "Whoosh", 0, 0.9, -2, "A6>A2"
Play "Tom", 0.75, 0.35, -2, "A1"
Once -6, 0.6
</CsInstruments>
</CsoundSynthesizer>
