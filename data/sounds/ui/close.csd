<CsoundSynthesizer>
<CsInstruments>
; A panel closes.
#include "effect.inc"

Play "Whoosh", 0, 0.2, -6, "A7>A5"
Play "Keys", 0, 0.16, 0, "A5 E5 A4", 0.04
Once -14, 0.2
</CsInstruments>
</CsoundSynthesizer>
