"""What can be stood on, and the rules that keep every arena fair to every hero."""

from dataclasses import dataclass

from ..picture import Box
from ..source import SourceError

# Lord and Core have no air jump: one jump must carry them up and across to each platform.
MIN_RISE, MAX_RISE = 100, 125
MAX_GAP = 64
FOOTING = 3  # how far a standing fighter rests inside a block


@dataclass(frozen=True)
class Ledge:
    """The floor or a platform."""

    left: int
    right: int
    top: int
    thickness: int

    @property
    def width(self):
        return self.right - self.left

    @property
    def middle(self):
        return (self.left + self.right) // 2

    def box(self):
        return Box("blocks", self.left, self.top, self.width, self.thickness)

    def leads_to(self, other):
        gap = max(other.left - self.right, self.left - other.right)
        return MIN_RISE <= self.top - other.top <= MAX_RISE and gap <= MAX_GAP

    def __str__(self):
        return f"the ledge at ({self.left}, {self.top})"


FLOOR = Ledge(left=-50, right=1074, top=662, thickness=168)


def check_platforms(platforms, arena_width):
    for platform in platforms:
        if not 0 <= platform.left < platform.right <= arena_width:
            raise SourceError(f"{platform} is not inside the arena")
        if not any(ledge.leads_to(platform) for ledge in (FLOOR, *platforms)):
            raise SourceError(f"{platform} is not {MIN_RISE} to {MAX_RISE} px above a ledge within a jump of it")
    roofed = {x for platform in platforms for x in range(platform.left, platform.right)}
    if len(roofed) >= arena_width / 2:
        raise SourceError("the platforms must leave most of the floor open to falling rocks and swords")


def check_drawn(ledges, foreground):
    for ledge in ledges:
        if not foreground[ledge.top : ledge.top + FOOTING + 1, max(ledge.left, 0) : ledge.right].all():
            raise SourceError(f"{ledge} has holes in its drawn surface")
