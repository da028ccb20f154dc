<CsoundSynthesizer>
<CsInstruments>
; The Joker: a swung, sidestepping tune on mallets over a walking bass, in A minor.
#include "music.inc"

Tempo 126, 4
Harmony "A2 G3 C4 E4 A4 | A2 F#3 C4 E4 A4 | D2 A3 C4 F4 A4 | E2 G#3 D4 E4 B4"
Harmony "A2 G3 C4 E4 A4 | F2 A3 C4 Eb4 A4 | E2 G#3 D4 E4 B4 | A2 A3 C4 E4 A4"

Part "Bass", 1, 24, -3, "A2 . C3 . E3 . C3 . | A2 . F#2 . E2 . Eb2 . | D2 . F2 . A2 . F2 . | E2 . G#2 . B2 . Bb2 . | A2 . E2 . A2 . G2 . | F2 . A2 . C3 . F2 . | E2 . D3 . B2 . G#2 . | A2 . E2 . A2 . E2 ."
Part "Organ", 1, 24, -9, ". . . * . . . . . * . . | . . . * . . . . * . . ."
Part "Mallet", 1, 8, -2, "E5 . Eb5 E5 . . A5 . . E5 . . | C5 . D5 C5 . A4 . . . . . . | F5 . E5 F5 . . A5 . . D5 . . | B4 . C5 B4 . G#4 . . . E4 . . | E5 . Eb5 E5 . . A5 . B5 C6 . . | A5 . . Eb5 . . C5 D5 Eb5 F5 . . | E5 . D5 B4 . G#4 E5 . . G#5 . . | A5 . A4 .", 0, 0.2
Part "Chip", 9, 16, -6, "A5 - G5 E5 - . G5 - E5 C5 - . | . . A4 C5 - E5 F#5 - - . . . | A5 - F5 D5 - . F5 - D5 C5 - . | . . B4 D5 - E5 G#5 - - . . . | C6 B5 A5 G5 E5 C5 A4 - . E5 - . | Eb5 - F5 A5 - . Eb5 - C5 A4 - . | G#4 - B4 D5 - E5 G5 - F5 E5 - . | A4 . . .", 0, -0.25
Part "Wisp", 17, 24, -6, "E5 - - C5 | F#5 - E5 . | F5 - - A5 | G#5 - E5 . | A5 - - E5 | Eb5 - C5 . | B4 - D5 G#4 | A4 - . .", 0, -0.2
Part "Mallet", 17, 24, -9, ". . . . . . . . . 7 8 9 | . . . . . . 9 . 8 7 . .", 0, 0.5
Part "Kick", 1, 24, -7, "x . x ."
Part "Snare", 1, 24, -14, ". x . x"
Part "Hat", 1, 24, -15, "x . . x . o x . . x . o", 0, 0.4
Mix 24, -23, 0.2
</CsInstruments>
</CsoundSynthesizer>
