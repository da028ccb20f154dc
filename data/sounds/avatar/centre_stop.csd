<CsoundSynthesizer>
<CsInstruments>
; The avatar stops before an in-centre shot.
#include "effect.inc"

Play "Tone", 0, 0.22, 0, "A5>A3"
Play "Puff", 0, 0.15, -9, "A6>A4"
Play "Swell", 0.08, 0.35, -9, "E4"
Once -8, 0.3
</CsInstruments>
</CsoundSynthesizer>
