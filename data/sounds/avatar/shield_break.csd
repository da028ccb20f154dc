<CsoundSynthesizer>
<CsInstruments>
; The shield takes a blow and goes.
#include "effect.inc"

Play "Glass", 0, 0.3, 0, "G6 E6 C6 G5", 0.03
Play "Puff", 0, 0.3, -2, "A7>A6"
Play "Tom", 0, 0.2, -2, "C3"
Once -6, 0.45
</CsInstruments>
</CsoundSynthesizer>
