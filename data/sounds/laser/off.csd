<CsoundSynthesizer>
<CsInstruments>
; A beam goes out.
#include "effect.inc"

Play "Growl", 0, 0.25, 0, "E3>E1"
Play "Tone", 0, 0.2, -5, "E6>E4"
Once -12, 0.15
</CsInstruments>
</CsoundSynthesizer>
