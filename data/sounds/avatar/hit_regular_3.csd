<CsoundSynthesizer>
<CsInstruments>
; A regular module breaks, a fifth higher.
#include "effect.inc"

Play "Mallet", 0, 0.22, 0, "E6"
Play "Tone", 0, 0.07, -6, "E5"
Play "Puff", 0, 0.07, -10, "G7>A6"
Once -5, 0.2
</CsInstruments>
</CsoundSynthesizer>
