<CsoundSynthesizer>
<CsInstruments>
; A shimmer over the slow motion of the winning hit.
#include "effect.inc"

Play "Glass", 0, 0.5, 0, "A5 C6 D6 E6 G6 A6 C7 E7", 0.09
Once -12, 0.8
</CsInstruments>
</CsoundSynthesizer>
