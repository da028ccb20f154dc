<CsoundSynthesizer>
<CsInstruments>
; Fire begins.
#include "effect.inc"

Play "Whoosh", 0, 0.6, 0, "A3>A6"
Play "Brass", 0.05, 0.5, -4, "D3 A3 D4"
Play "Crackle", 0.15, 0.6, -12, "A6"
Once -6, 0.35
</CsInstruments>
</CsoundSynthesizer>
