<CsoundSynthesizer>
<CsInstruments>
nchnls = 2
#include "tones.inc"
</CsInstruments>
<CsScore>
; Streamed, and a whole number of cycles.
i "Tone" 0 6.5 0.25 200
</CsScore>
</CsoundSynthesizer>
