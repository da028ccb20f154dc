<CsoundSynthesizer>
<CsInstruments>
; An ability wears off.
#include "effect.inc"

Play "Keys", 0, 0.25, 0, "E5 A4", 0.07
Once -9, 0.25
</CsInstruments>
</CsoundSynthesizer>
