<CsoundSynthesizer>
<CsInstruments>
; The avatar touches a core that survives.
#include "effect.inc"

Play "Bell", 0, 0.6, 0, "A4 E5"
Play "Tom", 0, 0.2, -1, "A2"
Once -6, 0.4
</CsInstruments>
</CsoundSynthesizer>
