<CsoundSynthesizer>
<CsInstruments>
; A regular module breaks, a third higher.
#include "effect.inc"

Play "Mallet", 0, 0.22, 0, "C6"
Play "Tone", 0, 0.07, -6, "C5"
Play "Puff", 0, 0.07, -10, "E7>A6"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
