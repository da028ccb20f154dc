<CsoundSynthesizer>
<CsInstruments>
; The Ghost: a slow waltz for a wavering voice in an empty hall, in E phrygian.
#include "music.inc"

Tempo 84, 3
Harmony "E2 G3 B3 E4 G4 | F2 A3 C4 E4 A4 | E2 G3 B3 D4 G4 | D2 A3 D4 F4 A4"
Harmony "A2 A3 C4 E4 B4 | F2 A3 C4 E4 A4 | D2 A3 B3 D4 F4 | E2 A3 B3 E4 G4"

Part "Choir", 1, 16, -8, "*"
Part "Sub", 1, 16, -9, "0"
Part "Glass", 1, 16, -12, ". 7 8 | . 6 9", 0, -0.5
Part "Wisp", 1, 8, -5, "B4 - E5 | F5 - E5 | B4 | . A4 D5 | E5 - B5 | A5 - E5 | F5 - D5 | E5", 0, 0.3
Part "Wisp", 9, 16, -6, "G5 - B5 | C6 - A5 | B5 - G5 | F5 | E5 C5 B4 | A4 - C5 | B4 - F4 | E4", 0, -0.2
Part "Keys", 9, 16, -12, "1 2 3 4 3 2", 0, 0.5
Part "Kick", 1, 16, -6, "x o . . . ."
Part "Pluck", 1, 16, -8, ". . * . * .", 0, 0.4
Part "Whoosh", 1, 16, -20, "A5 | . | . | .", 0, -0.7
Part "Whoosh", 3, 16, -22, "E6 | . | . | .", 0, 0.7
Mix 16, -23, 1
</CsInstruments>
</CsoundSynthesizer>
