<CsoundSynthesizer>
<CsInstruments>
; The boss is hit.
#include "effect.inc"

Play "Metal", 0, 0.3, 0, "D4"
Play "Tom", 0, 0.22, 0, "D3"
Play "Puff", 0, 0.14, -4, "D7>D6"
Once -6, 0.3
</CsInstruments>
</CsoundSynthesizer>
