<CsoundSynthesizer>
<CsInstruments>
; The last hit: the avatar enters the core.
#include "effect.inc"

Play "Tom", 0, 0.35, 0, "A2"
Play "Bell", 0, 0.9, -4, "A4 E5 A5 E6", 0.035
Play "Whoosh", 0, 0.6, -10, "A5>A7"
Once -5, 0.7
</CsInstruments>
</CsoundSynthesizer>
