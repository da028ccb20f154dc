<CsoundSynthesizer>
<CsInstruments>
; An upgrade is chosen.
#include "effect.inc"

Play "Swell", 0, 0.3, -2, "A3>A4"
Play "Metal", 0.27, 0.3, -6, "A4"
Play "Bell", 0.27, 0.8, 0, "A5 D6 E6", 0.06
Once -7, 0.55
</CsInstruments>
</CsoundSynthesizer>
