<CsoundSynthesizer>
<CsInstruments>
; Menus: an unhurried welcome on keys, in A minor.
#include "music.inc"

Tempo 88, 4
Harmony "A2 G3 B3 C4 E4 | F2 G3 A3 C4 E4 | D2 F3 A3 C4 E4 | E2 G3 B3 D4 E4"

Part "Pad", 1, 16, -8, "*"
Part "Sub", 1, 16, -8, "0 - - - - . 0 -"
Part "Keys", 1, 16, -6, "* . . * . . . ."
Part "Bell", 1, 8, -7, ". A4 E5 G5 | A5 - E5 - | . F5 E5 C5 | B4 | . A4 E5 G5 | C6 - A5 - | . A5 F5 D5 | E5", 0, 0.3
Part "Flute", 9, 16, -6, "E5 - - D5 | C5 - A4 - | D5 - E5 F5 | E5 - - . | G5 - E5 D5 | C5 - E5 - | D5 - C5 A4 | B4 - - .", 0, 0.2
Part "Pluck", 9, 16, -15, ". 6 8 9 . 8 7 .", 0, -0.5
Part "Kick", 1, 16, -9, "x . . . . o . ."
Part "Shaker", 1, 16, -18, ". x . x . x o x", 0, 0.4
Mix 16, -24, 0.7
</CsInstruments>
</CsoundSynthesizer>
