<CsoundSynthesizer>
<CsInstruments>
; A regular module breaks.
#include "effect.inc"

Play "Mallet", 0, 0.22, 0, "A5"
Play "Tone", 0, 0.07, -6, "A4"
Play "Puff", 0, 0.07, -10, "E7>A6"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
