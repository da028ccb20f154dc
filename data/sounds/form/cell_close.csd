<CsoundSynthesizer>
<CsInstruments>
; A cell shuts.
#include "effect.inc"

Play "Whoosh", 0, 0.14, -6, "A6>A5"
Play "Metal", 0.1, 0.3, 0, "E3 A2", 0.07
Once -7, 0.3
</CsInstruments>
</CsoundSynthesizer>
