<CsoundSynthesizer>
<CsInstruments>
; A setting is switched.
#include "effect.inc"

Play "Chip", 0, 0.05, 0, "G5 C6", 0.045
Once -13, 0.08
</CsInstruments>
</CsoundSynthesizer>
