<CsoundSynthesizer>
<CsInstruments>
; A bounce off the screen's edge.
#include "effect.inc"

Play "Tone", 0, 0.16, 0, "E4"
Play "Tom", 0, 0.09, -5, "E3"
Play "Tone", 0, 0.05, -12, "E5"
Once -8, 0.15
</CsInstruments>
</CsoundSynthesizer>
