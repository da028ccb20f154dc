<CsoundSynthesizer>
<CsInstruments>
; A module falls to pieces.
#include "effect.inc"

Play "Puff", 0, 0.14, 0, "A6>A5"
Play "Glass", 0, 0.12, -5, "E6 A6 D6", 0.025
Once -11, 0.2
</CsInstruments>
</CsoundSynthesizer>
