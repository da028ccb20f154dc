<CsoundSynthesizer>
<CsInstruments>
; One step of a count-up.
#include "effect.inc"

Play "Tone", 0, 0.035, 0, "A6"
Play "Tone", 0, 0.025, -6, "A5"
Once -18, 0
</CsInstruments>
</CsoundSynthesizer>
