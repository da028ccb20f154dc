<CsoundSynthesizer>
<CsInstruments>
; Fights, from the first phase: bass, drums and a wary signal.
#include "music.inc"
#include "fight.inc"

Part "Growl", 1, 24, -4, "0 . 0 5 . 0 0 . 0 . 0 5 . 0 5 0"
Part "Pad", 1, 24, -7, "*"
Part "Keys", 1, 24, -6, "4 . . 3 . . 2 . | 3 . . . . . . . | 4 . . 7 . . 4 . | 3 . . . . . 2 .", 0, 0.2
Part "Kick", 1, 16, -4, "x x x x"
Part "Kick", 17, 24, -4, "x . . x . . x ."
Part "Snare", 1, 24, -12, ". x . x"
Part "Hat", 1, 24, -16, ". x . x . x . x", 0, 0.3
Mix giFightBars, -24, 0.3
</CsInstruments>
</CsoundSynthesizer>
