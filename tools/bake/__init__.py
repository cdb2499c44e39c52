"""Turns the text sources under art/ and audio/ into the files under assets/."""

import os
import platform

# NumPy's AVX-512 sines differ from its others in the last bit, which would make pixels depend on the processor.
if platform.machine() == "x86_64":
    os.environ["NPY_DISABLE_CPU_FEATURES"] = "AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL"
