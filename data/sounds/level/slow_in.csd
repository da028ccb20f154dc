<CsoundSynthesizer>
<CsInstruments>
; Time slows.
#include "effect.inc"

Play "Flute", 0, 0.6, 0, "A4>A2"
Play "Whoosh", 0, 0.6, -3, "A6>A3"
Once -10, 0.5
</CsInstruments>
</CsoundSynthesizer>
