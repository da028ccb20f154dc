<CsoundSynthesizer>
<CsInstruments>
; Through a portal.
#include "effect.inc"

Play "Wisp", 0, 0.2, 0, "A5>A3"
Play "Wisp", 0.13, 0.3, 0, "E4>E6"
Play "Whoosh", 0, 0.4, -9, "A5>A7"
Once -8, 0.5
</CsInstruments>
</CsoundSynthesizer>
