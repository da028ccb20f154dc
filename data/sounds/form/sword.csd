<CsoundSynthesizer>
<CsInstruments>
; A sword swings.
#include "effect.inc"

Play "Whoosh", 0, 0.22, 0, "A5>A7"
Play "Metal", 0.12, 0.35, -7, "E6"
Once -8, 0.3
</CsInstruments>
</CsoundSynthesizer>
