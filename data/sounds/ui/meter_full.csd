<CsoundSynthesizer>
<CsInstruments>
; A meter fills.
#include "effect.inc"

Play "Glass", 0, 0.35, 0, "A5 C6 E6 A6", 0.04
Once -10, 0.4
</CsInstruments>
</CsoundSynthesizer>
