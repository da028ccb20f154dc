<CsoundSynthesizer>
<CsInstruments>
; An attack is coming.
#include "effect.inc"

Play "Lead", 0, 0.13, 0, "D5 Ab5 D5 Ab5", 0.13
Once -9, 0.2
</CsInstruments>
</CsoundSynthesizer>
