<CsoundSynthesizer>
<CsInstruments>
; The Mother: a vast lullaby of voices over a heartbeat, in F lydian.
#include "music.inc"

Tempo 76, 4
Harmony "F2 A3 C4 E4 A4 | F2 G3 B3 D4 G4 | D2 A3 C4 F4 A4 | A1 A3 C4 E4 G4"
Harmony "F2 A3 C4 E4 A4 | C2 G3 C4 E4 G4 | D2 A3 D4 F4 A4 | E2 G3 B3 E4 G4"

Part "Choir", 1, 16, -6, "*"
Part "Sub", 1, 16, -8, "0"
Part "Organ", 9, 16, -13, "*", -1
Part "Keys", 1, 8, -2, "C5 - A4 C5 | B4 - D5 - | F5 - E5 D5 | E5 | A5 - E5 C5 | G5 - E5 - | F5 E5 D5 A4 | B4", 0, 0.2
Part "Flute", 9, 16, -5, "C5 - A4 C5 | B4 - D5 G5 | A5 - F5 D5 | E5 | A5 - C6 A5 | G5 - E5 C5 | D5 - F5 D5 | B4 - G4 -", 0, 0.2
Part "Pluck", 5, 16, -13, "1 2 3 4 3 2 1 2 3 7 4 3", 0, -0.5
Part "Kick", 1, 16, -6, "x o . . x o . ."
Part "Bell", 1, 16, -9, "1 | . | . | .", 0, -0.3
Part "Whoosh", 8, 8, -20, "A6"
Mix 16, -23, 0.9
</CsInstruments>
</CsoundSynthesizer>
