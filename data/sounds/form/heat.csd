<CsoundSynthesizer>
<CsInstruments>
; A module turns red-hot.
#include "effect.inc"

Play "Swell", 0, 0.4, 0, "D3>G3"
Play "Crackle", 0, 0.5, -5, "A6>A7"
Once -11, 0.2
</CsInstruments>
</CsoundSynthesizer>
