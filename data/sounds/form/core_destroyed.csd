<CsoundSynthesizer>
<CsInstruments>
; The core bursts.
#include "effect.inc"

Play "Boom", 0, 1.5, 3, "A2>A0"
Play "Puff", 0, 1.1, -4, "A7>A4"
Play "Bell", 0.02, 1.3, -7, "A3 E4 A4 E5 A5 C6 E6", 0.05
Once -4, 0.9
</CsInstruments>
</CsoundSynthesizer>
