<CsoundSynthesizer>
<CsInstruments>
; An electric arc jumps.
#include "effect.inc"

Play "Crackle", 0, 0.3, 0, "A7>E7"
Play "Growl", 0, 0.22, -10, "A2"
Once -11, 0.15
</CsInstruments>
</CsoundSynthesizer>
