"""Turns the text sources under art/ and audio/ into the files under assets/. docs/art.md is the artist's guide.

Each target is a package with a function `bake(assets)`: characters, arenas, theme, interface, tutorials and sounds.
What they share lies here:

    source, formula    reading sources, blaming a bad one, and working out "=formulas" in them
    palette            the colours; a picture is an array of indices into it
    raster, fields     operations on whole pictures; noise, dithering and bevels
    paint/             the painters of figures and effects, which return layers around a pivot
    effects/           the attacks and creatures, for the Character atlas and for the interface
    picture, atlas     a named picture with its frame and boxes, and the packing of them
"""

import os
import platform

# NumPy's AVX-512 sines differ from its others in the last bit, which would make pixels depend on the processor.
if platform.machine() == "x86_64":
    os.environ["NPY_DISABLE_CPU_FEATURES"] = "AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL"
