<CsoundSynthesizer>
<CsInstruments>
; A cell opens.
#include "effect.inc"

Play "Metal", 0, 0.2, 0, "A3 E4", 0.07
Play "Whoosh", 0.05, 0.3, -6, "A5>A6"
Once -9, 0.3
</CsInstruments>
</CsoundSynthesizer>
