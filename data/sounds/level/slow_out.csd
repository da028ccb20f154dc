<CsoundSynthesizer>
<CsInstruments>
; Time picks up.
#include "effect.inc"

Play "Flute", 0, 0.35, 0, "A2>A4"
Play "Whoosh", 0, 0.35, -3, "A3>A6"
Once -12, 0.3
</CsInstruments>
</CsoundSynthesizer>
