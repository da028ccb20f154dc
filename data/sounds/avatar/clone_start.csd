<CsoundSynthesizer>
<CsInstruments>
; The avatar splits.
#include "effect.inc"

Play "Tone", 0, 0.3, 0, "E5>A5 E5>C5"
Play "Mallet", 0.1, 0.2, -2, "A5 A5 A5", 0.08
Once -8, 0.4
</CsInstruments>
</CsoundSynthesizer>
