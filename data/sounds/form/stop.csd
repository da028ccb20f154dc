<CsoundSynthesizer>
<CsInstruments>
; A stop module catches the avatar.
#include "effect.inc"

Play "Lead", 0, 0.2, 0, "E4>E2"
Play "Tom", 0.14, 0.15, 0, "E2"
Once -8, 0.2
</CsInstruments>
</CsoundSynthesizer>
