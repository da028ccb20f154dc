<CsoundSynthesizer>
<CsInstruments>
; A panel opens.
#include "effect.inc"

Play "Whoosh", 0, 0.22, -6, "A5>A7"
Play "Keys", 0.02, 0.2, 0, "A4 E5 A5", 0.045
Once -13, 0.25
</CsInstruments>
</CsoundSynthesizer>
