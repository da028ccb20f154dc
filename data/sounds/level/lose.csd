<CsoundSynthesizer>
<CsInstruments>
; The attempt is lost.
#include "effect.inc"

Play "Keys", 0, 0.6, 0, "E4 D4 C4", 0.16
Play "Keys", 0.5, 1, 0, "A3 A2"
Once -9, 0.6
</CsInstruments>
</CsoundSynthesizer>
