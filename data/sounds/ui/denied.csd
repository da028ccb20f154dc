<CsoundSynthesizer>
<CsInstruments>
; Locked, or not ready.
#include "effect.inc"

Play "Chip", 0, 0.13, 0, "D3 C3", 0.11
Once -11, 0.08
</CsInstruments>
</CsoundSynthesizer>
