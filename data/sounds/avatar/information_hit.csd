<CsoundSynthesizer>
<CsInstruments>
; Information spreads through modules.
#include "effect.inc"

Play "Chip", 0, 0.06, 0, "G6 C6 E6 G5", 0.035
Play "Tone", 0, 0.15, -3, "C5"
Once -7, 0.25
</CsInstruments>
</CsoundSynthesizer>
