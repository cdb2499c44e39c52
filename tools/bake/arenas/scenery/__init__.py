"""The painters that a layout can name. Each takes the canvas and the step's settings; colours run dark to light."""

from . import air, clockwork, fittings, heavens, neon, obsidian, outpost, plants, prisms, props, rocks, ruins

PAINTERS = {
    painter.__name__: painter
    for module in (air, clockwork, fittings, heavens, neon, obsidian, outpost, plants, prisms, props, rocks, ruins)
    for painter in module.PAINTERS
}
