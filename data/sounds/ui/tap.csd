<CsoundSynthesizer>
<CsInstruments>
; A button is pressed.
#include "effect.inc"

Play "Mallet", 0, 0.09, 0, "E5"
Play "Tone", 0, 0.04, -8, "E6"
Once -12, 0.08
</CsInstruments>
</CsoundSynthesizer>
