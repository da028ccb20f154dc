<CsoundSynthesizer>
<CsInstruments>
nchnls = 1
#include "tones.inc"
</CsInstruments>
<CsScore>
i "Tone" 0 0.5 0.5 4000
</CsScore>
</CsoundSynthesizer>
