<CsoundSynthesizer>
<CsInstruments>
; A challenge key slips away.
#include "effect.inc"

Play "Glass", 0, 0.3, 0, "D5 A4", 0.1
Once -14, 0.3
</CsInstruments>
</CsoundSynthesizer>
