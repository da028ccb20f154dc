<CsoundSynthesizer>
<CsInstruments>
; The load is let go.
#include "effect.inc"

Play "Lead", 0, 0.35, 0, "A4>A2"
Play "Puff", 0, 0.3, -8, "A6>A4"
Once -11, 0.2
</CsInstruments>
</CsoundSynthesizer>
