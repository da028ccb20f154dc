<CsoundSynthesizer>
<CsInstruments>
; The in-centre shot can be used again.
#include "effect.inc"

Play "Glass", 0, 0.3, 0, "E5 A5", 0.07
Once -11, 0.35
</CsInstruments>
</CsoundSynthesizer>
