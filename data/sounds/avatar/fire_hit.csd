<CsoundSynthesizer>
<CsInstruments>
; Fire burns modules.
#include "effect.inc"

Play "Puff", 0, 0.45, 0, "A5>A3"
Play "Tom", 0, 0.25, -3, "D3"
Play "Crackle", 0.03, 0.4, -10, "E6"
Once -6, 0.3
</CsInstruments>
</CsoundSynthesizer>
