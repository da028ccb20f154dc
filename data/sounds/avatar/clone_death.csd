<CsoundSynthesizer>
<CsInstruments>
; A clone goes out.
#include "effect.inc"

Play "Tone", 0, 0.2, 0, "E5>E4"
Play "Puff", 0, 0.14, -8, "A6>A5"
Once -12, 0.25
</CsInstruments>
</CsoundSynthesizer>
