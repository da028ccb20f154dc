<CsoundSynthesizer>
<CsInstruments>
; Any other trick module.
#include "effect.inc"

Play "Bell", 0, 0.25, 0, "G5 D6", 0.05
Play "Tone", 0, 0.15, -5, "G4>D5"
Once -6, 0.3
</CsInstruments>
</CsoundSynthesizer>
